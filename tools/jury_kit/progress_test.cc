// Long work shows how far it is on a terminal, and nothing when standard
// error is redirected.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The program with standard error on a pseudo-terminal too: what a
// terminal shows.
ChildOutcome OnTerminal(std::vector<std::string> arguments) {
  ChildRequest request;
  // The shell takes the first argument after the script as $0 and the rest as $@, so the program
  // and its arguments pass through without being split or expanded. exec puts the program in the
  // shell's place, and its exit status is the one returned.
  request.arguments = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1"};
  request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
  request.console = ConsoleTerminal;
  return RunChild(request);
}

// The package's model solution, built as a contestant's is.
const std::string kAccepted = std::string(JUDGED_SOLUTIONS) + "/diepath";

// Cleared at the end: the line is overwritten, then erased.
const char kCleared[] = "\r\x1b[K";

// The set generated first is the input of the solving and judging runs below, so the order of the
// steps matters.
TEST(ProgressTest, ShownOnATerminalOnly) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty());
  const std::string set = scratch.File("set");
  const ChildOutcome shown = OnTerminal({GEN_PROGRAM, "--count", "30", set});
  // Without a pseudo-terminal the checks below would mean nothing, so the test stops here.
  ASSERT_NE(shown.end, ChildNoTerminal) << shown.startFailure;
  EXPECT_EQ(shown.exitStatus, 0);
  // Progress holds back redraws that come within 100 ms of the last, but not once done reaches the
  // total, so 30/30 appears however fast the work is.
  EXPECT_TRUE(Contains(shown.standardOutput, "\rdiepath-gen: 30/30\x1b[K")) << shown.standardOutput;
  EXPECT_TRUE(shown.standardOutput.ends_with(kCleared)) << shown.standardOutput;
  // Here standard error is captured apart from standard output, and it must be empty.
  const ChildOutcome quiet = RunCommand({GEN_PROGRAM, "--count", "30", scratch.File("again")});
  EXPECT_EQ(quiet.exitStatus, 0);
  EXPECT_EQ(quiet.standardError, "");

  std::vector<std::string> solve = {SOLVE_PROGRAM, "--solutions"};
  for (const char* name : {"/01.in", "/02.in", "/03.in"}) solve.push_back(set + name);
  const ChildOutcome solving = OnTerminal(solve);
  EXPECT_EQ(solving.exitStatus, 0);
  EXPECT_TRUE(Contains(solving.standardOutput, "diepath-solve: 3/3")) << solving.standardOutput;
  EXPECT_TRUE(solving.standardOutput.ends_with(kCleared));

  const ChildOutcome judging =
      OnTerminal({JUDGE_PROGRAM, "run", "--tests", set, "--", kAccepted});
  EXPECT_EQ(judging.exitStatus, 0) << judging.standardOutput;
  // The text after the count is the note given to Show, here the verdicts so far.
  EXPECT_TRUE(Contains(judging.standardOutput, "diepath-judge run: 30/30 ok 30\x1b[K"))
      << judging.standardOutput;
  // Shrinking, the longest silence a stress run had, shows its steps.
  const ChildOutcome shrinking =
      OnTerminal({JUDGE_PROGRAM, "stress", "--into", scratch.File("failing"), "--",
                  std::string(JUDGED_SOLUTIONS) + "/no_negative_loops"});
  EXPECT_EQ(shrinking.exitStatus, 1) << shrinking.standardOutput;
  // The match starts at the slash because the number of tests done when shrinking begins is not
  // fixed here.
  EXPECT_TRUE(Contains(shrinking.standardOutput, "/300 уменьшение, шагов "))
      << shrinking.standardOutput;
  const ChildOutcome judgingQuietly =
      RunCommand({JUDGE_PROGRAM, "run", "--tests", set, "--", kAccepted});
  EXPECT_EQ(judgingQuietly.exitStatus, 0);
  EXPECT_EQ(judgingQuietly.standardError, "");
}

TEST(ProgressTest, ABadTestAmongManyLeavesTheOthersSolved) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty());
  const std::string bad = scratch.File("bad.in");
  const std::string good = scratch.File("good.in");
  // Three face numbers instead of six make this input invalid.
  ASSERT_TRUE(WriteWholeFile(bad.c_str(), "a1 b1 1 2 3\n"));
  ASSERT_TRUE(WriteWholeFile(good.c_str(), "a1 b1\n10 20 30 40 50 60\n"));
  // The bad test is named first, so a solution for the good one shows that the run went on past
  // the fault.
  const ChildOutcome run = RunCommand({SOLVE_PROGRAM, "--solutions", bad, good});
  EXPECT_EQ(run.exitStatus, 1);
  // Solutions go to .out files beside the inputs, so standard output stays empty.
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_TRUE(Contains(run.standardError, "bad.in: ")) << run.standardError;
  EXPECT_FALSE(std::filesystem::exists(scratch.File("bad.out")));
  std::string solved;
  EXPECT_TRUE(ReadWholeFile(scratch.File("good.out").c_str(), &solved));
  // a1 scores 50 and b1 scores 40, which makes 90.
  EXPECT_EQ(solved, "90\na1 b1\n");
}

}  // namespace
