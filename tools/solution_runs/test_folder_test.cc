/*
 * Runs FolderTests on real folders, one made afresh for each row of the table, and then on a path
 * that does not exist.
 */
#include "tools/solution_runs/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

TEST(TestFolderTest, ATestIsAnInputWithItsAnswerAndNothingToJudgeIsNoSuccess) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    bool found;
    std::vector<std::string> stems;
  };
  const Case cases[] = {
      {"gen's and hand-made", {"02.in", "02.ans", "01.in", "01.ans", "hand.in", "hand.ans"},
       true, {"01", "02", "hand"}},
      {"an input alone is left out", {"01.in", "01.ans", "02.in", "02.out"}, true, {"01"}},
      {"inputs alone give none", {"01.in", "02.in", "01.out"}, false, {}},
      {"answers alone give none", {"01.ans"}, false, {}},
      {"an empty folder gives none", {}, false, {}},
      {"a folder named as an input is none", {"dir.in/", "dir.ans"}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch("test-folder");
    ASSERT_FALSE(scratch.path().empty());
    for (const std::string& file : c.files) {
      // A name ending in a slash asks for a folder, so dir.in/ has an input's ending and even an
      // answer beside it, yet is not a regular file.
      if (file.back() == '/')
        std::filesystem::create_directory(scratch.File(file));
      else
        ASSERT_TRUE(WriteWholeFile(scratch.File(file).c_str(), "x\n"));
    }
    // The stale entry shows that FolderTests clears the list: were it kept, no found case would
    // compare equal.
    std::vector<std::string> stems = {"left over"};
    EXPECT_EQ(FolderTests("test", scratch.path(), LanguageEnglish, &stems), c.found);
    // When nothing is found, only the result is checked, not what the list holds.
    if (c.found) {
      EXPECT_EQ(stems, c.stems);
    }
  }
  std::vector<std::string> stems;
  EXPECT_FALSE(FolderTests("test", "/no/such/folder", LanguageEnglish, &stems));
}

}  // namespace
