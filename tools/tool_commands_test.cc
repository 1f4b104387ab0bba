// solve and gen as the jury runs them: arguments, files, output and status.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/text.h"
#include "test_support/child_process.h"
#include "test_support/scratch_directory.h"
#include "tools/whole_file.h"

namespace {

// Compares bytes, so text in code page 866 is found only if the output uses the same encoding.
bool Contains(const std::string& text, TextView part) {
  return text.find(std::string(part.data, part.length)) != std::string::npos;
}

class ToolCommandsTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works with an empty
  // path.
  void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

  // ASSERT macros need a void function, so the helpers that return a value use EXPECT and the test
  // goes on after a failure.
  std::string WriteInput(const char* name, const std::string& contents) {
    std::string path = scratch_.File(name);
    EXPECT_TRUE(WriteWholeFile(path.c_str(), contents));
    return path;
  }
  ChildOutcome Run(std::vector<std::string> arguments) {
    return RunCommand(arguments);
  }
  std::string Contents(const std::string& path) {
    std::string contents;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), &contents)) << path;
    return contents;
  }

  ScratchDirectory scratch_;
};

// On this two-cell board any longer path also starts with a1 b1, and with all faces positive it
// could only add to the length, so the single step is the optimum.
TEST_F(ToolCommandsTest, SolvePrintsTheLengthAndThePath) {
  const std::string input = WriteInput("in", "a1 b1\n10 20 30 40 50 60\n");
  ChildOutcome run = Run({SOLVE_PROGRAM, "--letters", "2", "--digits", "1", input});
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.standardOutput, "90\na1 b1\n");
  EXPECT_EQ(run.standardError, "");
}

// The complaint is a fragment to look for in standard error, which leaves the rest of the message
// free to change.
struct SolveFailure {
  const char* label;
  std::string input;
  std::vector<std::string> options;
  int exitStatus;
  TextView complaint;
};

TEST_F(ToolCommandsTest, SolveRefusesWhatItCannotAnswerAndPrintsNothing) {
  // Status 1 is for a test that cannot be answered, 2 for a wrong command line. In the first case,
  // at -34 a cell, a path drops below -32768 at its 964th cell, since 964 * 34 = 32776. Cell c1 is
  // well formed, so only the comparison with the board of two letters can refuse it.
  const SolveFailure cases[] = {
      {"every cell pays 34: the optimum is below -32768",
       "a1 a1 -34 -34 -34 -34 -34 -34", {}, 1, "тест негоден"_cp866},
      {"a face number that is not an integer", "a1 b1 1 2 x 4 5 6", {}, 1,
       "число грани 3: это не целое число"_cp866},
      {"a blank before the start cell", " a1 b1 1 2 3 4 5 6", {}, 1,
       "начальная клетка"_cp866},
      {"the end cell off the smaller board", "a1 c1 1 2 3 4 5 6",
       {"--letters", "2"}, 1, "вне доски 2x9"_cp866},
      {"no step on a board of one cell", "a1 a1 1 2 3 4 5 6",
       {"--letters", "1", "--digits", "1"}, 1, "нет пути"_cp866},
      {"a board wider than the alphabet", "a1 b1 1 2 3 4 5 6",
       {"--letters", "27"}, 2, "использование"_cp866},
      {"an unknown option", "a1 b1 1 2 3 4 5 6", {"--cells", "5"}, 2,
       "использование"_cp866},
  };
  for (const SolveFailure& c : cases) {
    // The cases share the checks below, so a failure needs the label to tell which one it was.
    SCOPED_TRACE(c.label);
    std::vector<std::string> arguments = {SOLVE_PROGRAM};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back(WriteInput("in", c.input));
    ChildOutcome run = Run(arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
  }
}

TEST_F(ToolCommandsTest, SolveNamesAFileItCannotRead) {
  ChildOutcome run = Run({SOLVE_PROGRAM, scratch_.File("missing")});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(Contains(run.standardError, "не удалось прочитать файл"_cp866));
  // Leaving out the input name is a usage error, unlike naming a file that is not there.
  EXPECT_EQ(Run({SOLVE_PROGRAM}).exitStatus, 2);
}

// Checks gen against solve on one generated test, then runs gen again to check that the seed
// settles both files.
TEST_F(ToolCommandsTest, GenWritesATestThatSolveAnswersAlike) {
  const std::string input = scratch_.File("gen.in");
  const std::string answer = scratch_.File("gen.ans");
  const std::vector<std::string> generate = {
      GEN_PROGRAM, "--seed", "77", "--letters", "5", "--digits", "4",
      "--min-face", "-3", "--max-face", "9", input, answer};
  ChildOutcome run = Run(generate);
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  // Kept in memory because the second run of gen writes to the same two paths.
  const std::string firstInput = Contents(input);
  const std::string firstAnswer = Contents(answer);

  // The input holds cells and faces but not the board size, so solve must be given the same size
  // as gen.
  ChildOutcome solved = Run({SOLVE_PROGRAM, "--letters", "5", "--digits", "4", input});
  ASSERT_EQ(solved.exitStatus, 0) << solved.standardError;
  // The answer file holds the length alone, so only the first line is compared, newline included:
  // "90\na1 b1\n" would give "90\n". Without a newline, npos + 1 wraps to 0 and the left side is
  // empty.
  EXPECT_EQ(solved.standardOutput.substr(0, solved.standardOutput.find('\n') + 1),
            firstAnswer);

  ASSERT_EQ(Run(generate).exitStatus, 0);
  EXPECT_EQ(Contents(input), firstInput) << "the same seed must give the same test";
  EXPECT_EQ(Contents(answer), firstAnswer);
}

TEST_F(ToolCommandsTest, GenWritesNothingWhenItFails) {
  const std::string input = scratch_.File("gen.in");
  const std::string answer = scratch_.File("gen.ans");
  struct GenFailure {
    const char* label;
    std::vector<std::string> options;
    int exitStatus;
  };
  // With both face limits at -32768 every draw has the same six faces, and two of them already sum
  // to -65536, so drawing again cannot help.
  const GenFailure cases[] = {
      {"a board of one cell", {"--letters", "1", "--digits", "1"}, 1},
      {"faces too steep for any readable optimum",
       {"--min-face", "-32768", "--max-face", "-32768"}, 1},
      {"the lowest face above the highest", {"--min-face", "5", "--max-face", "4"}, 2},
      {"a seed that is not a number", {"--seed", "x"}, 2},
  };
  for (const GenFailure& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> arguments = {GEN_PROGRAM};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back(input);
    arguments.push_back(answer);
    ChildOutcome run = Run(arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_NE(run.standardError, "");
    // The cases share both names, so a file left by one would fail the later cases too.
    EXPECT_FALSE(std::filesystem::exists(input));
    EXPECT_FALSE(std::filesystem::exists(answer));
  }
  // With one name the answer would land on top of the input.
  EXPECT_EQ(Run({GEN_PROGRAM, input, input}).exitStatus, 2)
      << "one name for both files";
}

}  // namespace
