// doc/jury-tools.md shows explain on the bundled wrong example, with its picture;
// both are kept in the example's folder and must be what explain gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

std::string Contents(const std::string& path) {
  std::string contents;
  EXPECT_TRUE(ReadWholeFile(path.c_str(), &contents)) << path;
  return contents;
}

TEST(ExamplesTest, TheWrongExampleIsExplainedAsTheReadmeShows) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty());
  const std::string example = std::string(EXAMPLES) + "/wrong/";
  const std::string picture = scratch.File("explain.svg");
  // In the Russian locale, as the page shows it.
  ChildRequest request;
  request.arguments = {EXPLAIN_PROGRAM, "--trace", "--svg", picture, example + "input.txt",
                       example + "output.txt", example + "answer.txt"};
  request.environment = std::vector<std::string>{"LC_ALL=ru_RU.UTF-8"};
  const ChildOutcome run = RunChild(request);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, Contents(example + "explain.txt"))
      << "after a change to explain, write the example's explain.txt and explain.svg anew "
         "(doc/jury-tools.md shows them)";
  EXPECT_EQ(Contents(picture), Contents(example + "explain.svg"));
}

}  // namespace
