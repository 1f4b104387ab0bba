/*
 * Checks the decision table of ChooseWay, first under LinksReplaced and then, row by row, under
 * the default link rule.
 */
#include "platform/file_writer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ChooseWayTest, ReplacesOnlyWhatANewFileCanStandInFor) {
  struct Case {
    TargetFacts facts;
    WriteWay way;
  };
  // Each row gives kind, refused, several names and own attributes, in that order. The refused
  // rows repeat kinds that would otherwise be written, to show that refusal wins.
  const Case cases[] = {
      {{TargetAbsent, false, false, false}, WayCreate},
      {{TargetRegular, false, false, false}, WayReplace},
      {{TargetRegular, false, true, false}, WayInPlace},
      {{TargetRegular, false, false, true}, WayInPlace},
      {{TargetOther, false, false, false}, WayInPlace},
      {{TargetFolder, false, false, false}, WayRefuse},
      {{TargetRegular, true, false, false}, WayRefuse},
      {{TargetRegular, true, true, true}, WayRefuse},
      {{TargetOther, true, false, false}, WayRefuse},
  };
  // A jury tool's set keeps other names' bytes: their file is replaced.
  EXPECT_EQ(ChooseWay({TargetRegular, false, true, false}, LinksReplaced),
            WayReplace);
  // Several names are tested before attributes, so under LinksReplaced a file with both is still
  // replaced.
  EXPECT_EQ(ChooseWay({TargetRegular, false, true, true}, LinksReplaced),
            WayReplace);
  EXPECT_EQ(ChooseWay({TargetRegular, true, true, false}, LinksReplaced),
            WayRefuse);
  // With a single name the link rule plays no part, and the attributes keep the write in place.
  EXPECT_EQ(ChooseWay({TargetRegular, false, false, true}, LinksReplaced),
            WayInPlace);
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWay(c.facts), c.way)
        << "kind " << int{c.facts.kind} << " refused " << c.facts.refused
        << " several names " << c.facts.severalNames << " attributes "
        << c.facts.ownAttributes;
  }
}

}  // namespace
}  // namespace platform
