#include "framework/blank_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bytes a wide compare could take for blanks: controls beside tab and line
// feed, and the high bytes whose sign flips in a signed compare.
const char kNearBlanks[] = {'\v', '\f', '\0', '\x85', '\xa0', '\xff', '\x1f',
                            '!'};

TEST(BlankRunTest, NearBlankInsideALongRunEndsItAtItsOffset) {
  for (const std::string& cycle : {std::string(" "), std::string(" \t\r\n")}) {
    std::string run;
    while (run.size() < 100) run += cycle;
    for (char nearBlank : kNearBlanks) {
      // Every offset, from a few alignments, so each block position and the
      // byte loop after the blocks meet it.
      for (size_t align = 0; align < 3; ++align) {
        for (size_t at = 0; at < run.size(); ++at) {
          std::string bytes = std::string(align, 'x') + run;
          bytes[align + at] = nearBlank;
          EXPECT_EQ(CountLeadingBlanks(bytes.data() + align, run.size()), at)
              << "byte " << static_cast<int>(nearBlank) << " at " << at;
        }
      }
    }
  }
}

TEST(BlankRunTest, StopsAtTheLengthGivenEvenInsideBlanks) {
  std::string bytes(100, ' ');
  for (size_t length : {0u, 1u, 15u, 16u, 31u, 32u, 33u, 64u, 99u}) {
    EXPECT_EQ(CountLeadingBlanks(bytes.data(), length), length);
  }
}

}  // namespace
