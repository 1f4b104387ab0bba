/*
 * Table-driven tests of number parsing, of options mixed with arguments, and of the help text.
 * Each row holds an input and its expected result, and the variables that options write to are
 * made anew per row, so nothing carries over. Messages are compared whole and in Russian, so they
 * depend on the language Say picks as well as on wording and column widths.
 */
#include "tools/jury_kit/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NumberCase {
  const char* text;
  int64_t lowest;
  int64_t highest;
  bool accepted;
  int64_t value;
};

TEST(CommandLineTest, NumbersArePlainDecimalsWithinTheRange) {
  // The long rows sit at the ends of int64_t: 9223372036854775808 is 2^63, within the magnitude
  // limit but refused for lack of a minus sign, while the 23-digit row is stopped during the
  // digits.
  const NumberCase cases[] = {
      {"26", 1, 26, true, 26},
      {"+1", 1, 26, true, 1},
      {"-32768", -32768, 32767, true, -32768},
      {"007", 0, 10, true, 7},
      {"9223372036854775807", 0, INT64_MAX, true, INT64_MAX},
      {"-9223372036854775808", INT64_MIN, 0, true, INT64_MIN},
      {"27", 1, 26, false, 0},
      {"0", 1, 26, false, 0},
      {"9223372036854775808", 0, INT64_MAX, false, 0},
      {"99999999999999999999999", 0, INT64_MAX, false, 0},
      {"", 0, 10, false, 0},
      {"-", 0, 10, false, 0},
      {"1x", 0, 10, false, 0},
      {" 1", 0, 10, false, 0},
      {"$A", 0, 100, false, 0},
  };
  for (const NumberCase& c : cases) {
    int64_t value = 0;
    EXPECT_EQ(ParseOptionNumber(c.text, c.lowest, c.highest, &value), c.accepted)
        << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

const ToolSyntax kSyntax = {"tool", {"A B", "A B"}, {"Что делает.", "What it does."}, 1, 2};

struct LineCase {
  std::vector<const char*> arguments;  // after the program's name
  ParseOutcome outcome;
  std::string message;  // for a refusal: the whole reason
  // 1 is the value before parsing, so a row expecting 1 shows that the option was left alone.
  int64_t seed;
  bool traced;
  std::vector<std::string> rest;
};

TEST(CommandLineTest, ParsesOptionsAmongArgumentsAndSaysWhatIsWrong) {
  // In "--seed -11" the second word is taken as a value and fails on its range, not as an unknown
  // option. The last row shows the order: the unknown option is met before "--help" and wins.
  const LineCase cases[] = {
      {{"a"}, ParseRun, "", 1, false, {"a"}},
      {{"a", "--seed", "7", "b"}, ParseRun, "", 7, false, {"a", "b"}},
      {{"--seed=-3", "--trace", "a"}, ParseRun, "", -3, true, {"a"}},
      {{"--", "--seed", "-"}, ParseRun, "", 1, false, {"--seed", "-"}},
      {{"--seed", "-11", "a"}, ParseRefused,
       "--seed «-11»: ожидалось целое число от -10 до 10", 1, false, {}},
      {{"a", "--seed"}, ParseRefused, "после --seed не хватает значения S", 1, false, {}},
      {{"--seed", "1", "--seed=2", "a"}, ParseRefused, "--seed задан дважды", 1, false, {}},
      {{"--trace=yes", "a"}, ParseRefused, "--trace не принимает значения", 1, false, {}},
      {{"--cells", "a"}, ParseRefused, "неизвестный параметр «--cells»", 1, false, {}},
      {{}, ParseRefused, "не хватает аргументов: нужно A B", 1, false, {}},
      {{"a", "b", "c"}, ParseRefused, "лишний аргумент «c»", 1, false, {}},
      {{"--cells", "--help"}, ParseRefused, "неизвестный параметр «--cells»", 1, false, {}},
  };
  for (const LineCase& c : cases) {
    int64_t seed = 1;
    bool traced = false;
    const ToolOption options[] = {
        {.name = "--seed", .valueName = "S", .help = {"зерно", "seed"}, .lowest = -10,
         .highest = 10, .number = &seed},
        {.name = "--trace", .valueName = nullptr, .help = {"след", "trace"}, .given = &traced},
    };
    // The parser skips the first entry as the program's name.
    std::vector<const char*> argv = {"tool"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ParsedCommandLine parsed =
        ParseCommandLine(kSyntax, options, static_cast<int>(argv.size()), argv.data());
    SCOPED_TRACE(testing::Message() << "after " << c.arguments.size() << " arguments: "
                                    << parsed.message);
    ASSERT_EQ(parsed.outcome, c.outcome);
    if (c.outcome == ParseRefused) {
      EXPECT_EQ(parsed.message, c.message);
      // Option values mean nothing after a refusal: "--seed 1 --seed=2" has already stored the 1.
      continue;
    }
    EXPECT_EQ(seed, c.seed);
    EXPECT_EQ(traced, c.traced);
    // Made into strings because comparing the pointers would compare addresses, not text.
    EXPECT_EQ(std::vector<std::string>(parsed.arguments.begin(), parsed.arguments.end()),
              c.rest);
  }
}

TEST(CommandLineTest, HelpListsEveryOption) {
  int64_t seed = 1;
  const ToolOption options[] = {
      {.name = "--seed", .valueName = "S", .help = {"зерно", "seed"}, .number = &seed}};
  // "--cells" is unknown but stands after "--help", so it is never looked at.
  const char* argv[] = {"tool", "a", "--help", "--cells"};
  ParsedCommandLine parsed = ParseCommandLine(kSyntax, options, 4, argv);
  ASSERT_EQ(parsed.outcome, ParseHelp);
  // "--seed S" has 8 characters and is padded to 20; with the indent of two, each help text starts
  // in column 23.
  EXPECT_EQ(parsed.message,
            "использование: tool [параметры] A B\n"
            "Что делает.\n"
            "параметры:\n"
            "  --seed S            зерно\n"
            "  --help              эта справка\n"
            "  --version           номер выпуска\n");
}

}  // namespace
