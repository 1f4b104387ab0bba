// The jury tools as the jury runs them: arguments, files, output and status.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "checker_version.h"
#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

// std::string::find puts an empty part at position 0 of any text, so a case with an empty
// complaint passes here whatever was printed, and its exit status has to carry the check.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each test gets a fresh object of this class from gtest, and with it a scratch folder of its own,
// so tests can reuse plain names such as "in", "out" and "ans" without meeting each other's files.
// The programs under test are real child processes: what passes between them and a test is
// arguments, files, standard streams and an exit status.
class ToolCommandsTest : public testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to build file
  // names on an empty folder.
  void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

  // Returns the full path, ready to be an argument. The name may hold a subfolder, as in
  // "set/01.in", which must exist by then; a second call with the same name replaces the contents,
  // which the loops over outputs rely on. EXPECT is used because gtest's ASSERT macros can't leave
  // a function that returns a value.
  std::string WriteInput(const char* name, const std::string& contents) {
    std::string path = scratch_.File(name);
    EXPECT_TRUE(WriteWholeFile(path.c_str(), contents));
    return path;
  }
  // In the Russian locale, whose texts the cases below expect.
  ChildOutcome Run(std::vector<std::string> arguments) {
    ChildRequest request;
    request.arguments = std::move(arguments);
    // LC_ALL outranks LC_MESSAGES and LANG, so this one variable settles the language. Tests that
    // need another locale, input bytes, a descriptor limit or a closed console fill a ChildRequest
    // themselves instead of calling Run.
    request.environment = std::vector<std::string>{"LC_ALL=ru_RU.UTF-8"};
    return RunChild(request);
  }
  std::string Contents(const std::string& path) {
    std::string contents;
    // A file that can't be read fails the test but doesn't stop it, and the comparison after it
    // then works on whatever was read. The path is printed because one test may read several
    // files.
    EXPECT_TRUE(ReadWholeFile(path.c_str(), &contents)) << path;
    return contents;
  }

  ScratchFolder scratch_;
};

TEST_F(ToolCommandsTest, SolvePrintsTheLengthAndThePath) {
  // A neighbouring pair of cells keeps the expected answer to two lines: the least length, 90,
  // then the two cells on one line. The comparison is of the whole output, so a missing last line
  // feed or an extra blank would fail it too.
  const std::string input = WriteInput("in", "a1 b1\n10 20 30 40 50 60\n");
  ChildOutcome run = Run({SOLVE_PROGRAM, input});
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.standardOutput, "90\na1 b1\n");
  EXPECT_EQ(run.standardError, "");
}

// One command that must fail, in a form several tests share. The complaint is looked for as a part
// of standard error, so a case can write "steep: ..." and leave out the scratch folder that stands
// before the name.
struct Refusal {
  const char* label;
  // The first element is the program to run. Some cases put /bin/sh there and pass the tool as a
  // later word.
  std::vector<std::string> arguments;  // "IN" stands for the input file
  int exitStatus;
  std::string complaint;
};

TEST_F(ToolCommandsTest, EveryToolSaysWhatIsWrongAndPrintsNothing) {
  const std::string input = WriteInput("in", "a1 b1 1 2 3 4 5 6");
  // Files that no refused command may write.
  const std::string a = scratch_.File("a");
  const std::string b = scratch_.File("b");
  // This file is named in two spellings by one case, "t" and "/./t", and neither exists when gen
  // starts. The tool therefore has to see that both lead to one place without a file there to
  // compare.
  const std::string t = scratch_.File("t");
  const std::string d = scratch_.File("d");
  // The name solve would derive from broken.in by swapping the suffix. A test that can't be solved
  // must leave no such file behind, not even an empty one.
  const std::string brokenOut = scratch_.File("broken.out");
  // The inputs are written while this array is built, so all of them exist before the first
  // command runs. The expected numbers follow from the cell limit: a closed path from a1 has an
  // odd number of cells, at most 999, and 999 * -34 = -33966, below -32768. For gen, two cells of
  // 20000 already make 40000, above 32767, and 998 cells of -40 make -39920, so no board could
  // give a usable answer.
  const Refusal cases[] = {
      {"a least length below -32768",
       {SOLVE_PROGRAM, WriteInput("steep", "a1 a1 -34 -34 -34 -34 -34 -34")}, 1,
       "steep: тест негоден: наименьшая длина -33966 вне пределов -32768..32767"},
      {"a face number that is not an integer",
       {SOLVE_PROGRAM, WriteInput("x", "a1 b1 1 2 x 4 5 6")}, 1,
       "x: число грани 3: это не целое число"},
      {"a file that cannot be read", {SOLVE_PROGRAM, scratch_.File("missing")}, 1,
       "missing: не удалось прочитать файл"},
      {"the board is no longer the solver's to choose", {SOLVE_PROGRAM, "--letters", "2", input},
       2, "неизвестный параметр «--letters»"},
      {"two inputs without --solutions", {SOLVE_PROGRAM, input, input}, 2,
       "только с --solutions"},
      {"--solutions needs X.in", {SOLVE_PROGRAM, "--solutions", input}, 2,
       "in: с --solutions имя входного файла кончается на .in"},
      {"no solution for a broken test",
       {SOLVE_PROGRAM, "--solutions", WriteInput("broken.in", "a1 b1 1 2 3")}, 1,
       "broken.in: число грани 4: файл кончился раньше числа"},
      {"no input", {SOLVE_PROGRAM}, 2, "не хватает аргументов"},
      {"a negative seed", {GEN_PROGRAM, "--seed", "-1", a, b}, 2,
       "--seed «-1»: ожидалось целое число от 0 до 9223372036854775807"},
      {"the lowest face above the highest",
       {GEN_PROGRAM, "--min-face", "5", "--max-face", "4", a, b}, 2,
       "--min-face 5 больше --max-face 4"},
      {"one file for both", {GEN_PROGRAM, t, scratch_.path() + "/./t"}, 2, "один и тот же файл " + t},
      {"placement with a set", {GEN_PROGRAM, "--count", "3", "--letters", "2", d}, 2,
       "--letters не сочетается с --count"},
      {"faces that make every path too long", {GEN_PROGRAM, "--min-face", "20000", "--max-face", "20000", a, b},
       2, "--min-face 20000: в пути не меньше двух клеток"},
      {"the highest faces of all", {GEN_PROGRAM, "--min-face", "32767", "--max-face", "32767", a, b},
       2, "--min-face 32767: в пути не меньше двух клеток"},
      {"faces that make every optimum too low",
       {GEN_PROGRAM, "--min-face", "-40", "--max-face", "-40", a, b}, 2,
       "--max-face -40: путь из 998 клеток есть всегда"},
      {"validate takes one file", {VALIDATE_PROGRAM, input, input}, 2, "лишний аргумент"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome run = Run(c.arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    // A refused command leaves standard output empty, so a script that captures it can't take a
    // complaint for an answer.
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
  }
  // Looked at once, after all the commands, so a file left by any of them is caught; the message
  // gives the name of the file, not the case that wrote it.
  for (const std::string& unwritten : {a, b, t, d, brokenOut})
    EXPECT_FALSE(std::filesystem::exists(unwritten)) << unwritten;
}

// The hostile name is cut into several literals because a hex escape in C++ takes in each hex
// digit that follows: "\x9b2J" would be read as the escape \x9b2 and not as the byte 9B before
// "2J".
TEST_F(ToolCommandsTest, ControlBytesInNamesReachNoTerminal) {
  // A name that would retitle the terminal and clear its screen, with C0
  // controls, with C1 ones in UTF-8 (CSI, OSC, ST), and with a lone CSI.
  const std::string hostile = "\x1b]0;PWNED\x07\x1b[2Jx\xc2\x9b" "2J\xc2\x9d" "0;t\xc2\x9c\x9b" "2J";
  // One question mark stands for each control, not for each byte: ESC and BEL give one each, the
  // two bytes C2 9B give one, and the lone 9B at the end gives one. That is why "\xc2\x9c\x9b"
  // shows as two marks. The printable rest, such as "]0;PWNED", stays and keeps the name
  // recognisable.
  const std::string shown = "?]0;PWNED??[2Jx?2J?0;t??2J";
  const std::string name = scratch_.File(hostile.c_str());
  // Only the last part of the path is altered, so the folder must come out in a complaint exactly
  // as it is.
  const std::string shownName = scratch_.path() + "/" + shown;
  const std::string input = WriteInput("in", "a1 b1\n1 2 3 4 5 6\n");
  const std::string answer = WriteInput("ans", "90\n");
  // The name reaches the tools by several ways: as a file to read, as a file to write, as an
  // option's value and as the option itself. Each has its own message, and each message has to
  // show the altered form.
  const Refusal cases[] = {
      {"validate, a file that cannot be read", {VALIDATE_PROGRAM, name}, 43,
       shownName + ": не удалось прочитать"},
      {"validate, an invalid test",
       {VALIDATE_PROGRAM, WriteInput((hostile + ".bad").c_str(), "a1\n")}, 43,
       shownName + ".bad:1:"},
      {"solve, a file that cannot be read", {SOLVE_PROGRAM, name + ".in"}, 1,
       shownName + ".in: не удалось прочитать файл"},
      {"solve --solutions, not X.in", {SOLVE_PROGRAM, "--solutions", name}, 2,
       shownName + ": с --solutions"},
      {"gen, an option's value", {GEN_PROGRAM, "--seed", hostile, name, input}, 2,
       "--seed «" + shown + "»"},
      {"gen, one file for both", {GEN_PROGRAM, name, name}, 2, "один и тот же файл " + shownName},
      {"an unknown option", {EXPLAIN_PROGRAM, "--" + hostile, input, input, input}, 5,
       "неизвестный параметр «--" + shown + "»"},
      {"explain, a picture that cannot be written",
       {EXPLAIN_PROGRAM, "--svg", name + "/board.svg", input, input, input}, 5,
       shownName + "/board.svg: не удалось записать файл"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome run = Run(c.arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
    // Both streams are searched, since a tool may echo a name in a report as well as in a
    // complaint.
    for (const std::string& stream : {run.standardError, run.standardOutput}) {
      EXPECT_EQ(stream.find_first_of("\x1b\x07"), std::string::npos) << stream;
      // The C1 controls are searched as whole two-byte sequences. A lone 9B can't be searched for
      // in Russian text, because it is also the second byte of an ordinary letter: U+041B is D0
      // 9B. The lone one is covered by the exact match with the shown name above.
      for (const char* c1 : {"\xc2\x9b", "\xc2\x9c", "\xc2\x9d"})
        EXPECT_FALSE(Contains(stream, c1)) << stream;
    }
  }
  // explain names a missing file in its report, on standard output.
  ChildOutcome explained = Run({EXPLAIN_PROGRAM, input, name, answer});
  // The missing file is the contestant's, second of the three, so this is the checker's format
  // verdict, 2, and not the 5 that a refused command line gives.
  EXPECT_EQ(explained.exitStatus, 2);
  EXPECT_TRUE(Contains(explained.standardOutput, "«" + shownName + "»")) << explained.standardOutput;
  EXPECT_EQ(explained.standardOutput.find_first_of("\x1b\x07"), std::string::npos);
  EXPECT_FALSE(Contains(explained.standardOutput, "\xc2\x9b")) << explained.standardOutput;
}

// Under 64 MiB of address space, where a tool that held a 100 MB file
// whole would abort; AddressSanitizer alone needs more than that to start.
std::vector<std::string> UnderMemoryLimit(std::vector<std::string> command) {
#if defined(__SANITIZE_ADDRESS__)
  // With no limit set, the cases still check statuses and messages, but say nothing about memory.
  return command;
#else
  // After -c and the script, sh takes the next word as $0 and the rest as "$@", so the command
  // runs with its arguments unchanged, blanks included. ulimit -v counts in KiB: 65536 of them are
  // 64 MiB. The && keeps the tool from running without the limit, and exec puts it in the shell's
  // place, so the exit status seen is its own.
  command.insert(command.begin(),
                 {"/bin/sh", "-c", "ulimit -v 65536 && exec \"$0\" \"$@\""});
  return command;
#endif
}

TEST_F(ToolCommandsTest, FilesOfAnySizeKeepTheToolsMemoryBounded) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string answer = WriteInput("ans", "120\n");
  // 100 MB that cost the disk nothing: a hole, read as NUL bytes.
  const std::string sparse = scratch_.File("sparse");
  // resize_file needs a file that exists, so an empty one is written first. The digits are grouped
  // for reading: 100,000,000 bytes, more than the whole address space allowed to the tool.
  std::filesystem::resize_file(WriteInput("sparse", ""), 100'000'000);
  const std::string pathThenHole = WriteInput("path", "120\na1 b1 c1 ");
  std::filesystem::resize_file(pathThenHole, 100'000'000);
  // 1048576 bytes are 1 MiB. The limit is on what is read and not on the size the system reports,
  // as /dev/zero has no end and no useful size.
  const std::string tooLarge = ": файл длиннее 1048576 байт, тест таким не бывает";
  // Standard input has no name, so validate calls it "-". In the explain cases the contestant's
  // file is the long one with the hole, and yet the complaint must be about the input or the
  // answer: those two are bounded, while the output is not.
  const Refusal cases[] = {
      {"validate, a huge input", {VALIDATE_PROGRAM, sparse}, 43, sparse + tooLarge},
      {"validate, an endless input", {VALIDATE_PROGRAM, "/dev/zero"}, 43, "/dev/zero" + tooLarge},
      {"validate, an endless standard input",
       {"/bin/sh", "-c", "exec \"$0\" < /dev/zero", VALIDATE_PROGRAM}, 43, "-" + tooLarge},
      {"solve, a huge input", {SOLVE_PROGRAM, sparse}, 1, sparse + tooLarge},
      {"solve, an endless input", {SOLVE_PROGRAM, "/dev/zero"}, 1, "/dev/zero" + tooLarge},
      {"explain, a huge input", {EXPLAIN_PROGRAM, sparse, pathThenHole, answer}, 5,
       sparse + tooLarge},
      {"explain, an endless answer", {EXPLAIN_PROGRAM, input, pathThenHole, "/dev/zero"}, 5,
       "/dev/zero" + tooLarge},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome run = Run(UnderMemoryLimit(c.arguments));
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.standardError;
    // explain must refuse an oversized input or answer before the first line of its report; half a
    // report followed by a complaint would fail here.
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
  }
  // The output, read as the checker reads it, may be of any size.
  struct Output {
    std::string name;
    // The text that must come straight after the exit code line. It ties the explanation to a
    // place in the file, which has to be found without holding the file whole.
    std::string why;
  } const outputs[] = {
      {pathThenHole, "почему: клетка 4, строка 2, позиция 10: слово длиннее 255 символов"},
      {"/dev/zero", "почему: заявленная длина, первое число файла участника, строка 1, "
                    "позиция 1: слово длиннее 255 символов"},
  };
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.name);
    ChildOutcome run = Run(UnderMemoryLimit({EXPLAIN_PROGRAM, input, output.name, answer}));
    EXPECT_EQ(run.exitStatus, 2) << run.standardError;
    // Joining the two lines in one search makes sure that nothing stands between the exit code and
    // the reason.
    EXPECT_TRUE(Contains(run.standardOutput, "код выхода: 2\n" + output.why))
        << run.standardOutput;
    // A wrong output is a verdict and not a failure of the tool, so standard error stays empty
    // even though the exit status is 2.
    EXPECT_EQ(run.standardError, "");
  }
  // A pipe cannot be read twice: its first bytes are held for both the
  // checker and the analysis.
  ChildOutcome piped = Run(UnderMemoryLimit(
      {"/bin/sh", "-c", "printf '120\\na1 b1 c1\\n' | \"$0\" \"$@\"", EXPLAIN_PROGRAM, input,
       "/dev/stdin", answer}));
  // The C++ literal has "\\n", so printf receives \n and makes the line feed itself. Here $0 is
  // explain, and /dev/stdin names the pipe as the contestant's file.
  EXPECT_EQ(piped.exitStatus, 0) << piped.standardError;
  // The count of cells comes from the path, so this line shows that the analysis saw the piped
  // bytes too and not just the checker, whose verdict is the 0 above.
  EXPECT_TRUE(Contains(piped.standardOutput, "почему: путь из 3 клеток")) << piped.standardOutput;
}

TEST_F(ToolCommandsTest, HelpAndVersionGoToStandardOutput) {
  for (const char* tool : {SOLVE_PROGRAM, GEN_PROGRAM, VALIDATE_PROGRAM, EXPLAIN_PROGRAM}) {
    SCOPED_TRACE(tool);
    ChildOutcome run = Run({tool, "--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(Contains(run.standardOutput, "использование: ")) << run.standardOutput;
    EXPECT_EQ(run.standardError, "");
    ChildOutcome version = Run({tool, "--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // The tool's name in the version line must equal the file name of the program that was built,
    // so renaming either one alone breaks this.
    EXPECT_EQ(version.standardOutput,
              std::filesystem::path(tool).filename().string() + " " + CHECKER_VERSION + "\n");
  }
}

// Outside a Russian locale every tool's usage and complaints are English
// throughout: no Cyrillic letter is left untranslated.
TEST_F(ToolCommandsTest, ToolsSpeakEnglishOutsideARussianLocale) {
  // A search by single bytes is enough: continuation bytes in UTF-8 are 80..BF, so D0 and D1 can't
  // occur inside another character. The letters of Russian lie in U+0401..U+0451 and all begin
  // with one of these two.
  auto english = [](const std::string& text) {
    // Cyrillic letters are U+0400..U+04FF, D0 and D1 lead bytes in UTF-8.
    return text.find('\xD0') == std::string::npos && text.find('\xD1') == std::string::npos;
  };
  // These reach different messages: the usage text of each tool, an option without its value, a
  // value that isn't a number, an unknown option, and missing arguments.
  const std::vector<std::vector<std::string>> runs = {
      {SOLVE_PROGRAM, "--help"},
      {GEN_PROGRAM, "--help"},
      {VALIDATE_PROGRAM, "--help"},
      {EXPLAIN_PROGRAM, "--help"},
      {GEN_PROGRAM, "--seed"},
      {GEN_PROGRAM, "--seed", "x", "a", "b"},
      {SOLVE_PROGRAM, "--nothing", "a"},
      {SOLVE_PROGRAM},
  };
  for (const std::vector<std::string>& arguments : runs) {
    // Built by hand because Run would ask for the Russian locale.
    ChildRequest request;
    request.arguments = arguments;
    request.environment = std::vector<std::string>{"LANG=C.UTF-8"};
    ChildOutcome run = RunChild(request);
    SCOPED_TRACE(arguments[0] + " " + (arguments.size() > 1 ? arguments[1] : ""));
    EXPECT_TRUE(english(run.standardOutput)) << run.standardOutput;
    EXPECT_TRUE(english(run.standardError)) << run.standardError;
    // Empty text counts as English, so without this a tool that printed nothing would pass the two
    // checks above.
    EXPECT_FALSE(run.standardOutput.empty() && run.standardError.empty());
  }
}

TEST_F(ToolCommandsTest, GenWritesATestThatSolveAnswersAlike) {
  const std::string input = scratch_.File("gen.in");
  const std::string answer = scratch_.File("gen.ans");
  // Kept in a variable so that the second run below is the same command to the letter, its seed
  // and its file names included.
  const std::vector<std::string> generate = {
      GEN_PROGRAM, "--seed", "132", "--letters", "8", "--digits", "8",
      "--min-face", "-5", "--max-face", "50", input, answer};
  ChildOutcome run = Run(generate);
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  // Read into memory now, because the second run writes over both files.
  const std::string firstInput = Contents(input);
  const std::string firstAnswer = Contents(answer);

  ChildOutcome solved = Run({SOLVE_PROGRAM, input});
  ASSERT_EQ(solved.exitStatus, 0) << solved.standardError;
  // The answer file holds only the length and its line feed, while solve prints the path as well,
  // so only the first line is compared. With no line feed at all, find gives npos, npos + 1 wraps
  // to 0, and the empty text differs from the answer.
  EXPECT_EQ(solved.standardOutput.substr(0, solved.standardOutput.find('\n') + 1),
            firstAnswer);
  // validate reports a good test by status 42 and a bad one by 43, so 0 would be a failure here.
  EXPECT_EQ(Run({VALIDATE_PROGRAM, input}).exitStatus, 42);

  ASSERT_EQ(Run(generate).exitStatus, 0);
  EXPECT_EQ(Contents(input), firstInput) << "the same seed must give the same test";
  EXPECT_EQ(Contents(answer), firstAnswer);
}

TEST_F(ToolCommandsTest, ASetIsValidSolvedAndAcceptedByTheChecker) {
  // The folder doesn't exist yet: gen has to make it.
  const std::string set = scratch_.File("set");
  ChildOutcome run = Run({GEN_PROGRAM, "--count", "9", "--seed", "4", set});
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  std::vector<std::string> solve = {SOLVE_PROGRAM, "--solutions"};
  // The names are padded to two digits, 01.in to 09.in. The fixed "0" is right only while the
  // count stays below 10.
  for (int i = 1; i <= 9; ++i) solve.push_back(set + "/0" + std::to_string(i) + ".in");
  ChildOutcome solved = Run(solve);
  // The loop below needs the .out files, so there is no use in going on without them.
  ASSERT_EQ(solved.exitStatus, 0) << solved.standardError;
  for (int i = 1; i <= 9; ++i) {
    const std::string stem = set + "/0" + std::to_string(i);
    SCOPED_TRACE(stem);
    ChildOutcome valid = Run({VALIDATE_PROGRAM, stem + ".in"});
    EXPECT_EQ(valid.exitStatus, 42) << valid.standardError;
    // The order is the checker's: the input, the contestant's output, the jury's answer. This ties
    // three programs together: gen's .ans and solve's .out are made by separate runs and have to
    // agree in the checker's eyes.
    ChildOutcome checked = Run({CHECK_PROGRAM, stem + ".in", stem + ".out", stem + ".ans"});
    EXPECT_EQ(checked.exitStatus, 0) << checked.standardOutput;
  }
  // No tenth test may appear. The total checked next is then 9 tests of three files each, 27, and
  // testset.txt, 28; a temporary file left behind would make it 29.
  EXPECT_FALSE(std::filesystem::exists(set + "/10.in"));
  // The tests, their solutions and the set's record.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(set),
                          std::filesystem::directory_iterator()),
            28);
}

// The record says each test's kind and how to write it again, and that
// command writes the same bytes.
TEST_F(ToolCommandsTest, ASetRecordsHowToRemakeEachTest) {
  const std::string set = scratch_.File("set");
  ASSERT_EQ(Run({GEN_PROGRAM, "--count", "9", "--seed", "4", set}).exitStatus, 0);
  std::string record;
  ASSERT_TRUE(ReadWholeFile((set + "/testset.txt").c_str(), &record));
  EXPECT_TRUE(record.starts_with("# diepath-gen --count 9 --seed 4: ")) << record;
  // The line feed at each end makes this a whole line of the record: the two file names, the kind
  // of the test, and the command that writes the pair again.
  EXPECT_TRUE(Contains(record, "\n04.in 04.ans cell-limit diepath-gen --seed 4 --set-test 4 "
                               "04.in 04.ans\n"))
      << record;
  // ends_with shows that test 9 has the last line and that nothing follows its line feed.
  EXPECT_TRUE(record.ends_with("\n09.in 09.ans die-model diepath-gen --seed 4 --set-test 9 "
                               "09.in 09.ans\n"))
      << record;
  // The remade pair goes next to the set's folder and not into it, so the originals stay for the
  // comparison. It also gives the files other paths than the record does, and the bytes must not
  // depend on that.
  const std::string input = scratch_.File("04.in"), answer = scratch_.File("04.ans");
  ASSERT_EQ(Run({GEN_PROGRAM, "--seed", "4", "--set-test", "4", input, answer}).exitStatus, 0);
  for (const std::string& name : {std::string("04.in"), std::string("04.ans")}) {
    std::string remade, written;
    ASSERT_TRUE(ReadWholeFile(scratch_.File(name.c_str()).c_str(), &remade));
    ASSERT_TRUE(ReadWholeFile((set + "/" + name).c_str(), &written));
    EXPECT_EQ(remade, written) << name;
  }
}

TEST_F(ToolCommandsTest, ValidateReadsStandardInputOrAFileAndSaysWhere) {
  const std::string good = WriteInput("good", "a1 c3\n10 20 30 40 50 60\n");
  const std::string bad = WriteInput("bad", "a1 c3\n10 20 30 40 50 60\r\n");
  EXPECT_EQ(Run({VALIDATE_PROGRAM, good}).exitStatus, 42);
  ChildOutcome refused = Run({VALIDATE_PROGRAM, bad});
  EXPECT_EQ(refused.exitStatus, 43);
  // Compared whole and not in part: one complaint, one line, with the tool's name, the file, the
  // line and the position in front.
  EXPECT_EQ(refused.standardError,
            "diepath-validate: " + bad +
                ":2:18: ожидалось: конец второй строки (LF), а стоит CR (строка "
                "кончается одним LF)\n");
  // sh takes the tool as $0 and the file as $1, and only opens the file for it. validate itself
  // gets no arguments and so reads standard input.
  ChildOutcome piped = Run({"/bin/sh", "-c", std::string("\"$0\" < \"$1\""), VALIDATE_PROGRAM, bad});
  EXPECT_EQ(piped.exitStatus, 43);
  EXPECT_TRUE(Contains(piped.standardError, "diepath-validate: -:2:18: ")) << piped.standardError;
  ChildOutcome pipedGood = Run({"/bin/sh", "-c", std::string("\"$0\" < \"$1\""), VALIDATE_PROGRAM, good});
  EXPECT_EQ(pipedGood.exitStatus, 42) << pipedGood.standardError;
}

TEST_F(ToolCommandsTest, ExplainEndsAsTheCheckerAndDrawsTheBoard) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string answer = WriteInput("ans", "120\n");
  const std::string picture = scratch_.File("board.svg");
  struct Case {
    std::string output;
    int exitStatus;
    std::string report;
  };
  // The second path goes from b1 to c1 by way of b2 after a diagonal step from a1, and a die rolls
  // only to a cell that shares a side.
  const Case cases[] = {
      {"120\na1 b1 c1\n", 0, "проверка: ok\nкод выхода: 0\n"},
      {"120\na1 b2 c1\n", 1, "проверка: WA Неверный ответ Кубик так не ходит!\nкод выхода: 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string output = WriteInput("out", c.output);
    // The real checker judges the same files first, so explain is held to its status and not only
    // to the number written in the case.
    ChildOutcome checked = Run({CHECK_PROGRAM, input, output, answer});
    ChildOutcome run = Run({EXPLAIN_PROGRAM, "--svg", picture, input, output, answer});
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.standardError;
    EXPECT_EQ(run.exitStatus, checked.exitStatus);
    // Only the beginning is compared, as the explanation after it is free to change its wording.
    // The next check asks just that there is one.
    EXPECT_EQ(run.standardOutput.substr(0, c.report.size()), c.report);
    EXPECT_TRUE(Contains(run.standardOutput, "\nпочему: ")) << run.standardOutput;
    // Well-formed XML and a picture a renderer takes, where the tools are.
    for (std::vector<std::string> reader :
         {std::vector<std::string>{"/usr/bin/xmllint", "--noout", picture},
          std::vector<std::string>{"/usr/bin/rsvg-convert", "-o", scratch_.File("board.png"),
                                   picture}}) {
      // These readers belong to the machine and not to the project, so a missing one is passed
      // over and the rest of the test still counts. The picture is drawn for the wrong path as
      // well as for the right one, so both cases come here.
      if (!std::filesystem::exists(reader[0])) continue;
      ChildOutcome read = Run(reader);
      EXPECT_EQ(read.exitStatus, 0) << reader[0] << ": " << read.standardError;
    }
  }
  // Refused as the checker refuses a wrong command line.
  ChildOutcome refused = Run({EXPLAIN_PROGRAM, "--svg", answer, input, scratch_.File("out"), answer});
  // The picture's name is the jury's answer here. The refusal must come before the file is opened
  // for writing, or the answer would already be cut to nothing; the last check of this test reads
  // it back.
  EXPECT_EQ(refused.exitStatus, 5);
  EXPECT_EQ(Run({EXPLAIN_PROGRAM, input}).exitStatus, 5);
  EXPECT_EQ(Contents(answer), "120\n") << "a test file must never change";
}

// A missing file is a verdict of the check, and explain gives it as the
// checker would, with why, rather than stopping at the file.
TEST_F(ToolCommandsTest, ExplainGivesTheVerdictOnAMissingTestFile) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string output = WriteInput("out", "120\na1 b1 c1\n");
  const std::string answer = WriteInput("ans", "120\n");
  const std::string missing = scratch_.File("missing");
  // Each case leaves out one of the three files. The status depends on whose file it is: 5 for the
  // jury's input or answer, 2 for the contestant's output, which is judged as a wrong format.
  struct Case {
    std::vector<std::string> files;
    int exitStatus;
    std::string report;
  } const cases[] = {
      {{missing, output, answer}, 5,
       "проверка: ОШИБКА Отсутствует файл " + missing + "\nкод выхода: 5\n"
       "почему: входного файла «" + missing + "» нет, или его не прочесть\n"},
      {{input, missing, answer}, 2,
       "проверка: PE Неверный формат вывода Отсутствует файл " + missing + "\nкод выхода: 2\n"
       "почему: файла участника «" + missing + "» нет, или его не прочесть\n"},
      {{input, output, missing}, 5,
       "проверка: ОШИБКА Отсутствует файл " + missing + "\nкод выхода: 5\n"
       "почему: ответа жюри «" + missing + "» нет, или его не прочесть\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command = {EXPLAIN_PROGRAM};
    command.insert(command.end(), c.files.begin(), c.files.end());
    ChildOutcome run = Run(command);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.standardError;
    // The prefix holds the verdict, the exit code and the reason, in that order, so an additional
    // line between them would fail.
    EXPECT_EQ(run.standardOutput.substr(0, c.report.size()), c.report) << run.standardOutput;
    EXPECT_EQ(run.standardError, "");
  }
}

// A piped output is read once, and judged by the checker whole, past the
// first MiB that explain keeps; a fault past it is placed all the same, and
// a path after a claim above the jury's is read for the report from what
// was kept.
TEST_F(ToolCommandsTest, ExplainJudgesAPipedOutputPastItsFirstMebibyte) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string answer = WriteInput("ans", "120\n");
  // 2 << 20 is 2,097,152 blanks, twice what explain keeps, so whatever follows them is certainly
  // outside the kept part. The round brackets matter: braces would make a string of two
  // characters.
  const std::string blanks(2 << 20, ' ');
  struct Case {
    const char* label;
    std::string output;
    int exitStatus;
    std::string why;
  } const cases[] = {
      {"the path after 2 MiB of blanks", "120\n" + blanks + "a1 b1 c1\n", 0,
       "почему: путь из 3 клеток"},
      {"a stray token after 2 MiB of blanks", "120\na1 b1 c1\n" + blanks + "\nx\n", 2,
       "почему: клетка 4, строка 4, позиция 1: «x» — не клетка"},
      {"a path after a claim above the jury's", "130\na1 b1 c1\n", 1,
       "почему: путь, прочитанный всё же (не судится): 3 клеток, настоящая длина 120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChildRequest request;
    request.arguments = {EXPLAIN_PROGRAM, input, "/dev/stdin", answer};
    // The bytes are the child's standard input, which the command names as /dev/stdin.
    request.inputBytes = c.output;
    ChildOutcome run = RunChild(request);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.standardOutput << run.standardError;
    EXPECT_TRUE(Contains(run.standardOutput, c.why)) << run.standardOutput;
  }
}

TEST_F(ToolCommandsTest, NoToolWritesOverATestFileByAnyName) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string output = WriteInput("out", "120\na1 b1 c1\n");
  const std::string answer = WriteInput("ans", "120\n");
  namespace fs = std::filesystem;
  // A hard link is a second name with nothing in it to show that it is one. Comparing paths can't
  // find it, so the tools have to compare the files the names lead to.
  fs::create_hard_link(answer, scratch_.File("L"));
  WriteInput("h1", "mine\n");
  fs::create_hard_link(scratch_.File("h1"), scratch_.File("h2"));
  WriteInput("01.in", "a1 c1\n10 20 30 40 50 60\n");
  // The target of a symbolic link is taken from the folder the link is in, so 01.out leads to the
  // 01.in beside it. Writing the solution through it would destroy the test being solved.
  fs::create_symlink("01.in", scratch_.File("01.out"));
  fs::create_directory(scratch_.File("set"));
  // This link leads nowhere at first, as set/01.in doesn't exist until gen writes it. The clash
  // appears only in the middle of the run, so checking the names once at the start wouldn't find
  // it.
  fs::create_symlink("01.in", scratch_.File("set/01.ans"));
  const Refusal cases[] = {
      {"a picture over a hard link to the answer",
       {EXPLAIN_PROGRAM, "--svg", scratch_.File("L"), input, output, answer}, 5,
       "L: это один из файлов теста"},
      {"a test and its answer hard-linked",
       {GEN_PROGRAM, scratch_.File("h1"), scratch_.File("h2")}, 2, "один и тот же файл"},
      {"a solution linked to its input", {SOLVE_PROGRAM, "--solutions", scratch_.File("01.in")},
       1, "01.out: это один из файлов теста"},
      {"an answer of a set linked to its input",
       {GEN_PROGRAM, "--count", "2", scratch_.File("set")}, 1, "01.ans: это один из файлов теста"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome run = Run(c.arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
  }
  // An error message alone proves little if the file was cut first, so the contents of each
  // threatened file are compared as well.
  EXPECT_EQ(Contents(answer), "120\n");
  EXPECT_EQ(Contents(scratch_.File("h1")), "mine\n");
  EXPECT_EQ(Contents(scratch_.File("01.in")), "a1 c1\n10 20 30 40 50 60\n");
}

// A set and its solutions get names of their own: a jury's backup made
// with hard links, an answer sharing its file with a solution, or a link
// to a file kept by hand all keep their bytes.
TEST_F(ToolCommandsTest, SetsAndSolutionsNeverWriteThroughOtherNames) {
  namespace fs = std::filesystem;
  const std::string set = scratch_.File("tests");
  ASSERT_EQ(Run({GEN_PROGRAM, "--count", "3", "--seed", "1", set}).exitStatus, 0);
  const std::string firstInput = Contents(set + "/01.in");
  const std::string backup = scratch_.File("tests.bak");
  fs::create_directory(backup);
  // Hard links share their bytes with the set. If gen wrote into its old files, the backup would
  // change with them; it has to put new files under the old names.
  for (const char* name : {"01.in", "01.ans", "02.in", "02.ans", "03.in", "03.ans"})
    fs::create_hard_link(set + "/" + name, backup + "/" + name);
  const std::string answer = Contents(set + "/02.ans");
  // The solution's name now leads to the jury's answer. solve must give 02.out a file of its own,
  // after which the two differ: the solution has a path and the answer only a length.
  fs::create_hard_link(set + "/02.ans", set + "/02.out");
  const std::string kept = WriteInput("keep.in", "a1 a1\n1 1 1 1 1 1\n");
  fs::remove(set + "/03.ans");
  // Taken from the set's folder, "../keep.in" is the file written just above. gen may replace the
  // link but not what it points to.
  fs::create_symlink("../keep.in", set + "/03.ans");

  ChildOutcome solved = Run({SOLVE_PROGRAM, "--solutions", set + "/02.in"});
  EXPECT_EQ(solved.exitStatus, 0) << solved.standardError;
  EXPECT_EQ(Contents(set + "/02.ans"), answer);
  EXPECT_NE(Contents(set + "/02.out"), answer);

  ChildOutcome regenerated = Run({GEN_PROGRAM, "--count", "3", "--seed", "2", set});
  EXPECT_EQ(regenerated.exitStatus, 0) << regenerated.standardError;
  // Replacing a link is worth a notice because the set loses a tie that somebody made on purpose;
  // it isn't an error, and the status stays 0.
  EXPECT_TRUE(Contains(regenerated.standardError, "03.ans: ссылка заменена файлом набора"))
      << regenerated.standardError;
  EXPECT_EQ(Contents(kept), "a1 a1\n1 1 1 1 1 1\n");
  EXPECT_FALSE(fs::is_symlink(set + "/03.ans"));
  // Shows that the new seed did change the test. Without this, the unchanged backup below would
  // prove nothing.
  EXPECT_NE(Contents(set + "/01.in"), firstInput);
  EXPECT_EQ(Contents(backup + "/01.in"), firstInput);
  EXPECT_EQ(Contents(backup + "/02.ans"), answer);
}

// Where no new file can take the name (a folder its user may not write),
// a solution shared with another name is refused, never written through.
TEST_F(ToolCommandsTest, ASharedFileThatCannotBeReplacedIsRefused) {
  namespace fs = std::filesystem;
  // Other users may now enter and read the scratch folder but not write in it, which the child
  // needs to reach its input.
  fs::permissions(scratch_.path(), fs::perms(0755));
  fs::create_directory(scratch_.File("set"));
  const std::string input = WriteInput("set/01.in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string kept = WriteInput("kept.out", "the jury's own\n");
  // Open to all for writing, so writing through the shared name would succeed. Only then does the
  // refusal show that solve chose not to do it, and not that the system stopped it.
  fs::permissions(kept, fs::perms(0666));
  fs::create_hard_link(kept, scratch_.File("set/01.out"));
  ChildRequest request;
  request.arguments = {SOLVE_PROGRAM, "--solutions", input};
  request.environment = std::vector<std::string>{"LC_ALL=ru_RU.UTF-8"};
  request.asNobody = true;
  ChildOutcome run = RunChild(request);
  // Where the child can't be started as that user, the situation can't be set up, so the test is
  // skipped and not failed.
  if (run.end == ChildNobodyRefused) GTEST_SKIP() << run.startFailure;
  EXPECT_EQ(run.exitStatus, 1) << run.standardError;
  EXPECT_TRUE(Contains(run.standardError,
                       "01.out: у файла есть и другие имена или это ссылка, а новый файл "
                       "встать на его место здесь не может; ничего не изменено (Permission denied)"))
      << run.standardError;
  EXPECT_EQ(Contents(kept), "the jury's own\n");
}

// A reader gone from a standard stream is a failed write like any other:
// the tool ends with its own status, never by SIGPIPE.
TEST_F(ToolCommandsTest, ClosedPipesLeaveEveryToolItsOwnStatus) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string output = WriteInput("out", "120\na1 b1 c1\n");
  const std::string answer = WriteInput("ans", "120\n");
  const std::string invalid = WriteInput("invalid", "a1\n");
  const std::string set = scratch_.File("set");
  std::filesystem::create_directory(set);
  WriteInput("set/01.in", "a1 a1\n1 1 1 1 1 1\n");  // one that gen names on replacing
  // Standard error a pipe whose reader is gone: a FIFO opened by both ends
  // on one descriptor, then its reading end closed.
  const std::string fifo = scratch_.File("fifo");
  // Wraps a command so that its standard error has no reader. Opening a FIFO for writing alone
  // waits for a reader, so the script first opens it both ways on descriptor 3, then for writing
  // on 4, and closes 3. Descriptor 4 becomes the tool's standard error, and the tool's own copy of
  // it is closed.
  auto errorToNoReader = [&](std::vector<std::string> command) {
    command.insert(command.begin(),
                   {"/bin/sh", "-c",
                    "f=$1; shift; mkfifo \"$f\" && exec 3<>\"$f\" 4>\"$f\" 3<&- && rm \"$f\" && "
                    "\"$0\" \"$@\" 2>&4 4>&-"});
    // The first insertion put three words in front, so the tool is at index 3 and becomes $0. The
    // FIFO goes in at index 4 as $1, which the script saves and shifts away before it passes on
    // the rest as the tool's arguments.
    command.insert(command.begin() + 4, fifo);
    return command;
  };
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    // What the child's standard output is joined to. The cases about standard error keep an
    // ordinary pipe here; in the others the pipe is already closed, and the tool's result itself
    // can't be delivered.
    ChildConsole console;
    int exitStatus;
  };
  // A lost complaint doesn't alter the outcome, so validate still ends with 43 and gen with 0. A
  // lost result does: solve ends with 1 and explain with 5.
  const Case cases[] = {
      {"validate, an invalid test", errorToNoReader({VALIDATE_PROGRAM, invalid}), ConsolePipe, 43},
      {"validate, a missing file", errorToNoReader({VALIDATE_PROGRAM, scratch_.File("none")}),
       ConsolePipe, 43},
      {"gen, a set that replaces a test", errorToNoReader({GEN_PROGRAM, "--count", "2", set}),
       ConsolePipe, 0},
      {"solve", {SOLVE_PROGRAM, input}, ConsoleClosedPipe, 1},
      {"explain", {EXPLAIN_PROGRAM, input, output, answer}, ConsoleClosedPipe, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChildRequest request;
    request.arguments = c.arguments;
    request.console = c.console;
    ChildOutcome run = RunChild(request);
    EXPECT_EQ(run.end, ChildExited) << "signal " << run.signal;
    // A tool that SIGPIPE ended under the shell can arrive as an ordinary exit with 128 + 13 =
    // 141, so the way it ended isn't enough and the status is compared too.
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.standardError;
  }
  // 02.ans belongs to the last test of the set, so its contents show that gen went on after a
  // notice it couldn't deliver.
  EXPECT_EQ(Contents(set + "/02.ans").empty(), false) << "the whole set is written";
}

TEST_F(ToolCommandsTest, AFailedWriteIsAnErrorOfEveryTool) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string output = WriteInput("out", "120\na1 b1 c1\n");
  const std::string answer = WriteInput("ans", "120\n");
  WriteInput("full.in", "a1 c1\n10 20 30 40 50 60\n");
  // A solution replaces its name, links included, so a folder there fails it.
  std::filesystem::create_directory(scratch_.File("full.out"));
  // Opening /dev/full succeeds and each write to it fails for lack of space. A short text can wait
  // in the stdio buffer, so the failure may show only when it is flushed; a tool that didn't check
  // the flush would end with 0.
  const std::string toFull = "\"$0\" \"$@\" > /dev/full";
  const Refusal cases[] = {
      {"gen", {GEN_PROGRAM, "--seed", "3", "/dev/full", scratch_.File("a")}, 1,
       "/dev/full: не удалось записать файл"},
      {"solve --solutions", {SOLVE_PROGRAM, "--solutions", scratch_.File("full.in")}, 1,
       "full.out: не удалось записать файл"},
      {"solve", {"/bin/sh", "-c", toFull, SOLVE_PROGRAM, input}, 1, ""},
      {"explain --svg", {EXPLAIN_PROGRAM, "--svg", "/dev/full", input, output, answer}, 5,
       "/dev/full: не удалось записать файл"},
      {"explain", {"/bin/sh", "-c", toFull, EXPLAIN_PROGRAM, input, output, answer}, 5,
       "не удалось вывести разбор"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome run = Run(c.arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
  }
}

// The largest set, written under a limit of 64 descriptors: a descriptor
// kept per file would end it long before its last.
TEST_F(ToolCommandsTest, TheLargestSetIsWrittenWholeUnderADescriptorLimit) {
  const std::string set = scratch_.File("set");
  ChildRequest request;
  request.arguments = {GEN_PROGRAM, "--count", "999", set};
  request.descriptorLimit = 64;
  // Under the sanitizers the set takes a minute alone; the limit here only
  // guards against a hang.
  request.timeout = std::chrono::minutes(10);
  ChildOutcome run = RunChild(request);
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  size_t files = 0;
  // Adds 1 for each file with either extension, so testset.txt isn't counted.
  for (const auto& entry : std::filesystem::directory_iterator(set))
    files += entry.path().extension() == ".in" || entry.path().extension() == ".ans";
  // 999 tests of two files each, 1998. A run that stopped early would give fewer.
  EXPECT_EQ(files, 2 * 999u);
  EXPECT_EQ(Contents(set + "/999.ans").empty(), false);
}

TEST_F(ToolCommandsTest, ASmallerSetReplacesALargerOneAndSaysWhatChanged) {
  const std::string set = scratch_.File("set");
  ASSERT_EQ(Run({GEN_PROGRAM, "--count", "12", "--seed", "1", set}).exitStatus, 0);
  WriteInput("set/notes.txt", "kept\n");
  // The folder now has three sorts of files: those the first run recorded, one recorded name with
  // other contents, and names no record has. The second run may delete the first sort, must report
  // that it replaces the second, and must leave the third alone.
  WriteInput("set/01.in", "a1 a1\n1 1 1 1 1 1\n");  // made by hand
  // Hand-made tests beside the set, named as a set's would be or not.
  for (const char* name : {"set/31.in", "set/31.ans", "set/hand1.in", "set/hand1.ans"})
    WriteInput(name, "kept\n");
  ChildOutcome run = Run({GEN_PROGRAM, "--count", "3", "--seed", "2", set});
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_TRUE(Contains(run.standardError, "01.in: прежний файл с другим содержимым заменён"))
      << run.standardError;
  // The first set had 12 tests and the new one has 3, so 04 to 12 are left over, and the old
  // record is what says they came from a set.
  EXPECT_TRUE(Contains(run.standardError, "12.ans: тест прежнего набора удалён"))
      << run.standardError;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(set))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives entries in no particular order, so they are sorted before the
  // comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"01.ans", "01.in", "02.ans", "02.in", "03.ans",
                                             "03.in", "31.ans", "31.in", "hand1.ans", "hand1.in",
                                             "notes.txt", "testset.txt"}));
  // 31.in has the form of a set's name but stands in no record, so it is neither removed nor
  // mentioned.
  EXPECT_FALSE(Contains(run.standardError, "31.")) << run.standardError;
  // The same set again changes nothing, and says nothing.
  ChildOutcome again = Run({GEN_PROGRAM, "--count", "3", "--seed", "2", set});
  EXPECT_EQ(again.exitStatus, 0);
  // A replacement is reported when the contents differ. The same seed gives the same bytes, so a
  // repeated run has nothing to report.
  EXPECT_EQ(again.standardError, "");
}

// A record edited by hand removes only tests a set could have written, and
// only inside the set's folder.
TEST_F(ToolCommandsTest, ASetRemovesNothingButRecordedTests) {
  const std::string set = scratch_.File("set");
  std::filesystem::create_directories(set);
  // Each name but the last two .in files inside other folders fails in its own way: hand.in has no
  // number, notes.txt is no test at all, and 05.out has a number but isn't one of gen's two
  // extensions. outside.in and absolute.in lie outside the set's folder.
  const char* kept[] = {"outside.in", "absolute.in", "set/hand.in", "set/notes.txt",
                        "set/05.out"};
  for (const char* name : kept) WriteInput(name, "kept\n");
  WriteInput("set/05.in", "recorded\n");
  // The absolute name stays in the scratch folder, so a broken gen cannot
  // reach the machine's own files.
  WriteInput("set/testset.txt",
             "# edited\n../outside.in hand.in anywhere x\nnotes.txt 05.out anywhere x\n" +
                 scratch_.File("absolute.in") + " 05.in anywhere x\n");
  ChildOutcome run = Run({GEN_PROGRAM, "--count", "2", set});
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  // The exact text shows that one file was removed and no other was even mentioned. 05.in shares
  // its line of the record with an absolute name, so each name is judged by itself and a bad
  // neighbour doesn't spare it.
  EXPECT_EQ(run.standardError, "diepath-gen: " + set + "/05.in: тест прежнего набора удалён\n");
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(scratch_.File(name))) << name;
  EXPECT_FALSE(std::filesystem::exists(set + "/05.in"));
}

// explain speaks the user's locale as command-line tools find it: LC_ALL,
// then LC_MESSAGES, then LANG; English for any other language or none.
TEST_F(ToolCommandsTest, ExplainFollowsTheLocale) {
  const std::string input = WriteInput("in", "a1 c1\n10 20 30 40 50 60\n");
  const std::string answer = WriteInput("ans", "120\n");
  const std::string output = WriteInput("out", "120\na1 b2 c1\n");
  const std::string russian = "проверка: WA Неверный ответ Кубик так не ходит!\n";
  const std::string english = "check: WA Wrong answer The die cannot move like that!\n";
  struct Locale {
    std::vector<std::string> environment;
    // A reference to one of the two strings above, which outlive the array.
    const std::string& report;
  } const locales[] = {
      {{}, english},
      {{"LANG=C"}, english},
      {{"LANG=ru_RU.UTF-8"}, russian},
      {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, english},
      {{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}, russian},
      {{"LC_ALL=", "LANG=ru"}, russian},
      {{"LANG=de_DE.UTF-8"}, english},
  };
  // "LC_ALL=" is set but empty, which counts as not set, so LANG decides. "LANG=ru" shows that the
  // language alone is enough, without a country or an encoding.
  for (const Locale& locale : locales) {
    ChildRequest request;
    request.arguments = {EXPLAIN_PROGRAM, input, output, answer};
    request.environment = locale.environment;
    ChildOutcome run = RunChild(request);
    // The language changes the wording but not the verdict, which is 1 for the diagonal step in
    // each locale.
    EXPECT_EQ(run.exitStatus, 1);
    // The last variable is printed to tell the cases apart. back() on an empty vector is
    // undefined, so the case with no variables prints an empty text.
    EXPECT_EQ(run.standardOutput.substr(0, locale.report.size()), locale.report)
        << (locale.environment.empty() ? "" : locale.environment.back());
  }
}

}  // namespace
