// diepath-judge submissions on small folders of its own: submissions in
// each language, built by the judge, against a set of two tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "tools/submission_gate/submission_build.h"
#include "util/whole_file.h"

namespace {

// Runs the judge program as a child process on tests and submissions written to a scratch folder,
// then checks its exit status and what it printed. The fixture lays down two tests, Submit adds
// programs under the folder naming their expected outcome, and Gate starts the judge and returns
// its output, from which Row picks one line of the verdict table. The exit status carries the
// result: 0 when outcomes agree with the folders, 1 for a contradiction, 2 for a refused command
// line, 3 for a wrong jury test. TMPDIR points into the scratch folder, so several tests end by
// checking that it is empty.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The verdicts of a row of the table, the one starting with name.
std::vector<std::string> Row(const std::string& table, const std::string& name) {
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    // The whole first word must equal name, so "01" does not match the numbered list's "1
    // accepted/right.c". A blank line yields no word and is skipped too.
    if (!(words >> first) || first != name) continue;
    std::vector<std::string> verdicts;
    // Words that begin with a digit are running times, which vary, so they are dropped and only
    // verdicts such as "ok", "WA" or "-" stay. The row "first" holds test names like "02" instead
    // of times, so there digits must be kept.
    for (std::string word; words >> word;)
      if (!std::isdigit(static_cast<unsigned char>(word[0])) || name == "first")
        verdicts.push_back(word);
    return verdicts;
  }
  // No such row gives an empty list, which the test of the unpaired .in file relies on to show
  // that a test was not judged.
  return {};
}

// Prints the right output of both tests, or with "wrong" the first one's
// for each.
const char kRightPython[] =
    "import sys\n"
    "first = sys.stdin.readline()\n"
    "print('120\\na1 b1 c1' if first.startswith('a1 c1') else '12\\na1 a2 a1')\n";
// Comparing the first five characters with "a1 c1" tells test 01 from the others. Tests added
// later reuse one of the two inputs of SetUp, so this program and the Python one stay right on
// them.
const char kRightC[] =
    "#include <stdio.h>\n#include <string.h>\n"
    "int main(void) {\n  char line[64] = \"\";\n  fgets(line, sizeof line, stdin);\n"
    "  puts(strncmp(line, \"a1 c1\", 5) == 0 ? \"120\\na1 b1 c1\" : \"12\\na1 a2 a1\");\n"
    "  return 0;\n}\n";
// Reads nothing and prints the answer of test 01, so it is right there and wrong on every test
// whose input starts with "a1 a1".
const char kFirstOnlyCxx[] =
    "#include <iostream>\nint main() { std::cout << \"120\\na1 b1 c1\\n\"; }\n";
// The volatile counter makes each step an observable access, so an optimising build cannot drop
// the loop and the program really runs into the time limit.
const char kSpinC[] = "int main(void) { for (volatile int i = 0;; ) i = i + 1; }\n";
const char kCrashPython[] = "raise SystemExit(3)\n";

class SubmissionsModeTest : public testing::Test {
 protected:
  // The temporary folder must exist before the judge starts, since Gate names it as TMPDIR. The
  // submissions folder is not made here: the first Submit creates it through Put.
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty()) << scratch_.error();
    std::filesystem::create_directories(Tests());
    std::filesystem::create_directories(TemporaryFolder());
    Put(Tests() + "/01.in", "a1 c1\n10 20 30 40 50 60\n");
    Put(Tests() + "/01.ans", "120\na1 b1 c1\n");
    Put(Tests() + "/02.in", "a1 a1\n1 2 3 4 5 6\n");
    Put(Tests() + "/02.ans", "12\na1 a2 a1\n");
  }

  std::string Tests() const { return scratch_.File("tests"); }
  std::string Submissions() const { return scratch_.File("submissions"); }
  std::string TemporaryFolder() const { return scratch_.File("tmp"); }

  // Creates the missing parent folders first, so callers may name a file in a folder that does not
  // exist yet. An existing file is overwritten in effect, as when a test gives 03.ans new
  // contents. ASSERT_TRUE needs a function that returns void.
  void Put(const std::string& path, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(WriteWholeFile(path.c_str(), contents)) << path;
  }
  // The folder part of name, such as "accepted/", is the outcome the judge will hold the
  // submission to, and the extension picks its language.
  void Submit(const std::string& name, const std::string& contents) {
    Put(Submissions() + "/" + name, contents);
  }

  // Puts the options between the test set and the submissions folder, which comes last. Files
  // added or removed between two calls are seen by the second one, so a test can call this
  // repeatedly on a changing folder.
  ChildOutcome Gate(std::vector<std::string> options) {
    ChildRequest request;
    request.arguments = {JUDGE_PROGRAM, "submissions", "--tests", Tests()};
    request.arguments.insert(request.arguments.end(), options.begin(), options.end());
    request.arguments.push_back(Submissions());
    // The child gets a fixed environment: the C locale keeps compiler messages in English with
    // plain ASCII quotes, which a later test searches for, and PATH lets the compilers and python3
    // be found by name.
    request.environment = std::vector<std::string>{"LC_ALL=C", "PATH=/usr/bin:/bin",
                                                   "TMPDIR=" + TemporaryFolder()};
    return RunChild(request);
  }

  // Every file under the folder, with its bytes.
  std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> files;
    // Folders are listed as well, with empty contents, so even a new empty folder would make two
    // listings differ. The iterator's order is unspecified, hence the sort before returning.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      std::string contents;
      if (entry.is_regular_file()) ReadWholeFile(entry.path().c_str(), &contents);
      files.push_back(entry.path().string() + "\n" + contents);
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
  ScratchFolder scratch_{"submissions-mode"};
};

TEST_F(SubmissionsModeTest, EachLanguageIsBuiltRunAndJudgedAsItsFolderSays) {
  Submit("accepted/right.py", kRightPython);
  Submit("accepted/right.c", kRightC);
  Submit("wrong_answer/first_only.cc", kFirstOnlyCxx);
  Submit("time_limit_exceeded/spin.c", kSpinC);
  Submit("run_time_error/crash.py", kCrashPython);
  Submit("wrong_answer/README", "not a submission\n");
  // Taken before the judge runs, to be compared with a second listing at the end: a build product
  // or a changed byte beside the sources would show.
  const std::vector<std::string> before = Listing(Submissions());
  const ChildOutcome gate = Gate({"--time-limit", "200"});
  EXPECT_EQ(gate.exitStatus, 0) << gate.standardOutput << gate.standardError;
  EXPECT_EQ(gate.standardError, "");
  const std::string& out = gate.standardOutput;
  // Columns follow the judge's order, not the order of the Submit calls: accepted, wrong_answer,
  // time_limit_exceeded, run_time_error, and by name within a folder, so right.c comes before
  // right.py.
  EXPECT_EQ(Row(out, "01"), (std::vector<std::string>{"ok", "ok", "ok", "TLE", "RE"})) << out;
  EXPECT_EQ(Row(out, "02"), (std::vector<std::string>{"ok", "ok", "WA", "TLE", "RE"})) << out;
  // The first failing test of each submission, or "-" if it fails none: first_only.cc passes 01
  // and fails 02, while the spinning and crashing ones already fail 01.
  EXPECT_EQ(Row(out, "first"), (std::vector<std::string>{"-", "-", "02", "01", "01"})) << out;
  // A braced list in a range-for needs elements of a single type. The first element is a
  // std::string because it is concatenated, so the literals are wrapped to match.
  for (const std::string& line :
       {"1  accepted/right.c\n   build: gcc -O2 -std=gnu11 -I" + Submissions() + " -o ",
        std::string("2  accepted/right.py\n   run: python3 "),
        std::string("3  wrong_answer/first_only.cc\n   build: g++ -O2 -std=gnu++17 -I"),
        std::string("skipped: wrong_answer/README: no language for its extension\n"),
        std::string("wrong_answer/first_only.cc: fails only test 02\n"),
        std::string("every outcome agrees with its submission's folder\n")})
    EXPECT_TRUE(Contains(out, line)) << line << "\n" << out;
  // Test 01 fails the slow and the crashing ones.
  EXPECT_FALSE(Contains(out, "no wrong submission fails on")) << out;
  // Nothing beside the submissions, nothing left of the builds and runs.
  EXPECT_EQ(Listing(Submissions()), before);
  EXPECT_TRUE(std::filesystem::is_empty(TemporaryFolder()));
}

// Both directions of disagreement: an accepted submission that fails a test, and a wrong_answer
// one that passes them all. The correctly placed right.c shows that only the offenders are named.
TEST_F(SubmissionsModeTest, AnOutcomeAgainstItsFolderFailsTheGate) {
  Submit("accepted/first_only.cc", kFirstOnlyCxx);
  Submit("wrong_answer/right.py", kRightPython);
  Submit("accepted/right.c", kRightC);
  const ChildOutcome gate = Gate({});
  EXPECT_EQ(gate.exitStatus, 1) << gate.standardOutput << gate.standardError;
  const std::string& out = gate.standardOutput;
  EXPECT_TRUE(Contains(out, "CONTRADICTION: accepted/first_only.cc: " + Tests() +
                                "/02: WA, where it must be accepted\n"))
      << out;
  EXPECT_TRUE(Contains(out, "CONTRADICTION: wrong_answer/right.py: " + Tests() +
                                ": accepted on every test\n"))
      << out;
  EXPECT_FALSE(Contains(out, "CONTRADICTION: accepted/right.c")) << out;
  // The WA of first_only.cc on 02 does not count here, because it stands in accepted/. The only
  // submission meant to be wrong is right.py, which fails nothing, so both tests are listed.
  EXPECT_TRUE(Contains(out, "no wrong submission fails on: 01 02\n")) << out;
  EXPECT_TRUE(Contains(out, "submissions 3, test sets 1, contradictions 2, warnings 0; some "
                            "outcome contradicts its submission's folder\n"))
      << out;
}

TEST_F(SubmissionsModeTest, FewerFailingTestsThanAskedIsAContradiction) {
  Submit("accepted/right.c", kRightC);
  Submit("wrong_answer/first_only.cc", kFirstOnlyCxx);
  // With no option, one failing test is enough to catch a wrong submission. The same files are
  // then judged with a threshold of 2, so the option alone turns the result.
  EXPECT_EQ(Gate({}).exitStatus, 0);
  const ChildOutcome gate = Gate({"--min-failing", "2"});
  EXPECT_EQ(gate.exitStatus, 1) << gate.standardOutput;
  EXPECT_TRUE(Contains(gate.standardOutput, "wrong_answer/first_only.cc: " + Tests() +
                                                ": fails only 1 of 2 tests, fewer than 2\n"))
      << gate.standardOutput;
}

// With a threshold of 2, crash.py is caught after failing 01 and 02, so its cell for 03 is "-".
// first_only.cc passes 01, has one failure after 02 and must still run 03 to reach two. The
// accepted submission runs on the whole set.
TEST_F(SubmissionsModeTest, ACaughtSubmissionRunsNoMoreOnTheSet) {
  Put(Tests() + "/03.in", "a1 a1\n1 2 3 4 5 6\n");
  Put(Tests() + "/03.ans", "12\na1 a2 a1\n");
  Submit("accepted/right.c", kRightC);
  Submit("wrong_answer/first_only.cc", kFirstOnlyCxx);
  Submit("run_time_error/crash.py", kCrashPython);
  const ChildOutcome gate = Gate({"--stop-when-caught", "--min-failing", "2"});
  EXPECT_EQ(gate.exitStatus, 0) << gate.standardOutput << gate.standardError;
  const std::string& out = gate.standardOutput;
  EXPECT_EQ(Row(out, "01"), (std::vector<std::string>{"ok", "ok", "RE"})) << out;
  EXPECT_EQ(Row(out, "02"), (std::vector<std::string>{"ok", "WA", "RE"})) << out;
  EXPECT_EQ(Row(out, "03"), (std::vector<std::string>{"ok", "WA", "-"})) << out;
  EXPECT_TRUE(Contains(out, "(with --stop-when-caught the set's weak spots are not sought)\n"))
      << out;
  // A submission stopped early has unknown results on the remaining tests, so nothing may be said
  // about it failing just one of them.
  EXPECT_FALSE(Contains(out, "fails only test")) << out;
}

TEST_F(SubmissionsModeTest, ManyJobsJudgeAsOneDoes) {
  for (const char* stem : {"03", "04", "05"}) {
    Put(Tests() + "/" + stem + ".in", "a1 a1\n1 2 3 4 5 6\n");
    Put(Tests() + "/" + stem + ".ans", "12\na1 a2 a1\n");
  }
  Submit("accepted/right.c", kRightC);
  Submit("accepted/right.py", kRightPython);
  Submit("wrong_answer/first_only.cc", kFirstOnlyCxx);
  Submit("wrong_answer/right.py", kRightPython);
  Submit("run_time_error/crash.py", kCrashPython);
  // Without their milliseconds, which differ from run to run.
  auto verdicts = [](const std::string& out) {
    std::string text;
    for (const char* row : {"01", "02", "03", "04", "05", "first"})
      for (const std::string& word : Row(out, row)) text += word + " ";
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (line.find("build: ") == std::string::npos && line.find("run: ") == std::string::npos &&
          line.find("CONTRADICTION") != std::string::npos)
        text += line + "\n";
    return text;
  };
  // The first option lets the submissions run on the whole set, the second stops each one at its
  // first failure, so both ways of scheduling are compared.
  for (const char* caught : {"--min-failing=1", "--stop-when-caught"}) {
    SCOPED_TRACE(caught);
    const ChildOutcome one = Gate({caught, "--jobs", "1"});
    const ChildOutcome many = Gate({caught, "--jobs", "6"});
    EXPECT_EQ(one.exitStatus, 1) << one.standardOutput;
    EXPECT_EQ(many.exitStatus, 1) << many.standardOutput;
    // Guards the next comparison: two outputs without any recognised row or contradiction would
    // otherwise be equal and pass.
    EXPECT_NE(verdicts(one.standardOutput), "");
    EXPECT_EQ(verdicts(many.standardOutput), verdicts(one.standardOutput))
        << one.standardOutput << many.standardOutput;
  }
  EXPECT_TRUE(std::filesystem::is_empty(TemporaryFolder()));
}

// The names on disk hold real escape and bell bytes, and the files must still be built and run
// under them. Only the printed form changes, with "?" in place of each control byte: ESC "[2J"
// becomes "?[2J".
TEST_F(SubmissionsModeTest, NamesReachTheTerminalWithoutTheirControlBytes) {
  Put(Tests() + "/t\x1b[2J.in", "a1 a1\n1 2 3 4 5 6\n");
  Put(Tests() + "/t\x1b[2J.ans", "12\na1 a2 a1\n");
  Submit("accepted/right\x1b]0;x\x07.py", kRightPython);
  Submit("wrong_answer/first_only\x1b[2J.cc", kFirstOnlyCxx);
  Submit("wrong_answer/note\x1b[2J.txt", "");
  const ChildOutcome gate = Gate({});
  EXPECT_EQ(gate.exitStatus, 0) << gate.standardOutput << gate.standardError;
  // Both streams are joined, so the check also covers the skipped note.txt, whichever stream
  // reports it.
  EXPECT_EQ((gate.standardOutput + gate.standardError).find('\x1b'), std::string::npos)
      << gate.standardOutput;
  EXPECT_EQ(Row(gate.standardOutput, "t?[2J"), (std::vector<std::string>{"ok", "WA"}))
      << gate.standardOutput;
  EXPECT_TRUE(Contains(gate.standardOutput, "1  accepted/right?]0;x?.py\n")) << gate.standardOutput;
}

TEST_F(SubmissionsModeTest, TheUsersCommandsBuildAndRunWithNamesKeptWhole) {
  // A shell would split this name, run what follows the semicolon and
  // expand the rest.
  Submit("accepted/a b;touch $(echo hacked).py", kRightPython);
  Submit("accepted/right.c", kRightC);
  Submit("accepted/right.sh",
         "read first rest\nif [ \"$first\" = a1 ] && [ \"$rest\" = c1 ]; then\n"
         "  printf '120\\na1 b1 c1\\n'\nelse\n  printf '12\\na1 a2 a1\\n'\nfi\n");
  Submit("wrong_answer/first_only.cc", kFirstOnlyCxx);
  // The words {source} and {program} in a command are replaced by paths, and --language adds a
  // command for a further extension. Replacing after the command is split into words keeps a name
  // with spaces and semicolons as one argument.
  const ChildOutcome gate = Gate({"--cc", "gcc -O0 -o {program} {source}", "--python",
                                  "python3 -S {source}", "--language", "sh=sh {source}"});
  EXPECT_EQ(gate.exitStatus, 0) << gate.standardOutput << gate.standardError;
  const std::string& out = gate.standardOutput;
  EXPECT_EQ(Row(out, "02"), (std::vector<std::string>{"ok", "ok", "ok", "WA"})) << out;
  EXPECT_TRUE(Contains(out, "build: gcc -O0 -o ")) << out;
  EXPECT_TRUE(Contains(out, "run: python3 -S ")) << out;
  EXPECT_TRUE(Contains(out, "/a b;touch $(echo hacked).py\n")) << out;
  EXPECT_TRUE(Contains(out, "run: sh ")) << out;
  EXPECT_FALSE(std::filesystem::exists(scratch_.File("hacked")));

  // The command false ignores its argument and exits with 1, a build failure that needs no bad
  // source. The option touches .cc files alone. Even in wrong_answer/ a submission that was not
  // built counts as a contradiction, since it never gave a wrong answer.
  const ChildOutcome broken = Gate({"--cxx", "false {source}"});
  EXPECT_EQ(broken.exitStatus, 1) << broken.standardOutput;
  EXPECT_TRUE(Contains(broken.standardOutput,
                       "   build: false " + TemporaryFolder()))
      << broken.standardOutput;
  EXPECT_TRUE(Contains(broken.standardOutput, "NOT BUILT: the build exited with status 1\n"))
      << broken.standardOutput;
  EXPECT_TRUE(Contains(broken.standardOutput, "CONTRADICTION: wrong_answer/first_only.cc: not built\n"))
      << broken.standardOutput;
  EXPECT_TRUE(std::filesystem::is_empty(TemporaryFolder()));
}

// The compiler's own words tell why a build failed; they stand under it,
// shown as text that cannot command the terminal, and cut where a build
// says too much. A build that succeeds shows no warnings.
TEST_F(SubmissionsModeTest, AFailedBuildShowsWhatTheCompilerSaid) {
  Submit("accepted/right.c", kRightC);
  Submit("accepted/warned.c", "int main(void) { int unused; return 0; }\n");
  Submit("wrong_answer/broken.c", "int main(void) { return nosuch_name; }\n");
  const ChildOutcome gate = Gate({"--cc", "gcc -Wall -o {program} {source}"});
  const std::string& out = gate.standardOutput;
  EXPECT_EQ(gate.exitStatus, 1) << out << gate.standardError;
  // Each search starts where the previous one ended, so the message must stand under broken.c and
  // not under another submission.
  const size_t broken = out.find("wrong_answer/broken.c\n");
  ASSERT_NE(broken, std::string::npos) << out;
  const size_t notBuilt = out.find("\n   NOT BUILT: the build exited with status 1\n     ", broken);
  ASSERT_NE(notBuilt, std::string::npos) << out;
  const size_t error = out.find("error: 'nosuch_name' undeclared", notBuilt);
  // The blank line ends this submission's block, so the error must lie within it. If the error is
  // missing, find gives npos, the largest size_t, and the comparison fails as well.
  EXPECT_LT(error, out.find("\n\n", notBuilt)) << out;
  // The warning about the variable in warned.c would contain this word. That program builds, so
  // its warnings must stay hidden.
  EXPECT_EQ(out.find("unused"), std::string::npos) << out;

  // More than is kept, with a control byte and one that is no UTF-8.
  Submit("wrong_answer/loud.cc",
         "printf 'first\\033]0;x\\007\\377 \\320\\226\\t.\\n' >&2\n"
         "head -c 100000 /dev/zero | tr '\\0' x >&2\nexit 1\n");
  // The .cc file is really a shell script, run by sh as its "build": it writes chosen bytes to
  // standard error and then fails.
  const ChildOutcome loud = Gate({"--cxx", "sh {source}"});
  const std::string& said = loud.standardOutput;
  // ESC, BEL and the byte 377 octal each become "?", the tab becomes a space, and the valid
  // two-byte letter D0 96 passes unchanged.
  EXPECT_TRUE(Contains(said, "\n     first?]0;x?? \xD0\x96 .\n     xxxx")) << said.substr(0, 2000);
  EXPECT_EQ(said.find('\x1b'), std::string::npos);
  const size_t xs = said.find("xxxx");
  ASSERT_NE(xs, std::string::npos);
  const size_t xsEnd = said.find('\n', xs);
  // The first line takes 18 bytes before any replacement: 5 for "first", ESC, 4 for "]0;x", BEL,
  // 377, a space, 2 for the letter, the tab, the full stop and the newline. The rest of what is
  // kept is x, which at 64 KiB makes 65536 - 18 = 65518 of them.
  EXPECT_EQ(static_cast<int64_t>(xsEnd - xs), kMostBuildMessageBytes - 18) << said.substr(xsEnd);
  EXPECT_TRUE(Contains(said.substr(xsEnd), "\n     (the messages are cut: over 64 KiB)\n"))
      << said.substr(xsEnd);
  EXPECT_TRUE(std::filesystem::is_empty(TemporaryFolder()));
}

TEST_F(SubmissionsModeTest, ALimitWithoutItsMarginsIsWarnedOf) {
  // The programs below print the answer of test 01 whatever the input, so test 02 has to go or the
  // accepted one would fail it.
  std::filesystem::remove(Tests() + "/02.in");
  // CPU time, not the clock's, so that a busy machine does not move them.
  const std::string burn =
      "#include <stdio.h>\n#include <time.h>\n"
      "int main(void) {\n  while (clock() < MS * (CLOCKS_PER_SEC / 1000)) {}\n"
      "  puts(\"120\\na1 b1 c1\");\n  return 0;\n}\n";
  // With a limit of 1000 ms, the legacy rule wants accepted runs within 1000 / 5 = 200 and slow
  // ones past 1000 * 2 = 2000, so 300 and 1700 both break it, giving two warnings. The 2025-09
  // rule wants 1000 / 2.0 = 500 and 1000 * 1.5 = 1500, which both meet. Seeing 1700 as past 1500
  // requires that a run is not cut off right at the limit.
  Submit("accepted/slowish.c", "#define MS 300\n" + burn);
  Submit("time_limit_exceeded/slow.c", "#define MS 1700\n" + burn);
  const ChildOutcome gate = Gate({"--time-limit", "1000"});
  // Missed margins are warnings, not contradictions, so the exit status stays 0.
  EXPECT_EQ(gate.exitStatus, 0) << gate.standardOutput << gate.standardError;
  const std::string& out = gate.standardOutput;
  for (const char* line : {
           "time limit 1000 ms; slowest accepted: 3",
           "  problemtools legacy (time_multiplier 5, time_safety_margin 2): does NOT hold; "
           "accepted ones within 200 ms, TLE ones past 2000 ms\n",
           "  2025-09 (ac_to_time_limit 2.0, time_limit_to_tle 1.5): holds; accepted ones "
           "within 500 ms, TLE ones past 1500 ms\n",
           "warning: problemtools legacy: the slowest accepted run, 3",
           "warning: problemtools legacy: time_limit_exceeded/slow.c runs past 2000 ms on no "
           "test\n",
           ", contradictions 0, warnings 2; every outcome agrees with its submission's "
           "folder\n"})
    EXPECT_TRUE(Contains(out, line)) << line << "\n" << out;
  EXPECT_FALSE(Contains(out, "warning: 2025-09")) << out;
}

TEST_F(SubmissionsModeTest, ATestOfTheJuryAtFaultIsNamedAndNothingIsJudged) {
  Submit("accepted/right.c", kRightC);
  Put(Tests() + "/03.in", "a1 a1\n1 2 3 4 5 6\n");
  // An input without its answer is left out of the set with a message, and the other tests are
  // judged as usual.
  const ChildOutcome alone = Gate({});
  EXPECT_EQ(alone.exitStatus, 0) << alone.standardOutput;
  EXPECT_TRUE(Contains(alone.standardError, "03.in: no .ans beside it, not judged"))
      << alone.standardError;
  EXPECT_TRUE(Row(alone.standardOutput, "03").empty()) << alone.standardOutput;

  // Every wrong test is named, in the set's order, however many check them.
  Put(Tests() + "/03.ans", "13\n");
  Put(Tests() + "/04.in", "a1 a1\n1 2 3 4 5 6\n");
  Put(Tests() + "/04.ans", "12\na1 a2 a1\n");
  Put(Tests() + "/05.in", "a1 c1\n10 20 30 40 50 60\n");
  // The right length for this input is 120, as in test 01, so 121 is wrong although the path is
  // right. Test 04 repeats the correct test 02 and must not be named between the two wrong ones.
  Put(Tests() + "/05.ans", "121\na1 b1 c1\n");
  for (const char* jobs : {"1", "4"}) {
    SCOPED_TRACE(jobs);
    const ChildOutcome gate = Gate({"--jobs", jobs});
    EXPECT_EQ(gate.exitStatus, 3);
    // No table may appear: with a wrong answer in the set, verdicts on submissions would mean
    // nothing.
    EXPECT_EQ(gate.standardOutput, "");
    const size_t third = gate.standardError.find("the jury's test is wrong: " + Tests() + "/03: ");
    const size_t fifth = gate.standardError.find("the jury's test is wrong: " + Tests() + "/05: ");
    EXPECT_NE(third, std::string::npos) << gate.standardError;
    EXPECT_NE(fifth, std::string::npos) << gate.standardError;
    EXPECT_LT(third, fifth) << gate.standardError;
    EXPECT_FALSE(Contains(gate.standardError, "/04: ")) << gate.standardError;
  }
  EXPECT_TRUE(std::filesystem::is_empty(TemporaryFolder()));
}

TEST_F(SubmissionsModeTest, AWrongCommandLineIsRefused) {
  Submit("accepted/right.c", kRightC);
  // One refused command line, without the program itself, and a fragment that must appear on
  // standard error.
  struct Case {
    std::vector<std::string> arguments;
    const char* said;
  };
  // Each line is wrong in one respect, with the rest left valid, so the expected message can only
  // come from that mistake. The folder of tests exists but has no accepted/ inside, and the
  // misspelt mode name checks the general usage message.
  const Case cases[] = {
      {{"submissions", Submissions()}, "--tests DIRECTORY is wanted"},
      {{"submissions", "--tests", Tests()}, "too few arguments"},
      {{"submissions", "--tests", Tests(), "--language", "rb", Submissions()},
       "--language rb: EXTENSION=COMMAND was expected"},
      {{"submissions", "--tests", Tests(), "--cc", " ", Submissions()}, "an empty command"},
      {{"submissions", "--tests", Tests(), scratch_.File("none")}, "the folder cannot be read"},
      {{"submissions", "--tests", scratch_.File("none"), Submissions()},
       "the folder cannot be read"},
      {{"submissions", "--tests", Tests(), Tests()}, "no submission in accepted/"},
      {{"submissions", "--tests", Tests(), Submissions(), "--tests"},
       "--tests or --language lacks its value"},
      {{"submissions", "--tests", Tests(), "--nothing", Submissions()}, "unknown option"},
      {{"submisions", "--tests", Tests(), Submissions()}, "or submissions and a folder of"},
  };
  // English through and through: no Cyrillic letter (lead bytes D0, D1).
  for (const std::vector<std::string>& help :
       {std::vector<std::string>{JUDGE_PROGRAM, "submissions", "--help"},
        std::vector<std::string>{JUDGE_PROGRAM, "--help"}}) {
    ChildRequest request;
    request.arguments = help;
    request.environment = std::vector<std::string>{"LC_ALL=C"};
    const ChildOutcome said = RunChild(request);
    EXPECT_EQ(said.exitStatus, 0);
    EXPECT_TRUE(Contains(said.standardOutput, "usage: diepath-judge submissions [options] "
                                              "--tests FOLDER SUBMISSIONS\n"))
        << said.standardOutput;
    EXPECT_TRUE(Contains(said.standardOutput, "  --stop-when-caught  ")) << said.standardOutput;
    // find_first_of looks for either byte on its own, not for the two in sequence.
    EXPECT_EQ(said.standardOutput.find_first_of("\xD0\xD1"), std::string::npos)
        << said.standardOutput;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    ChildRequest request;
    request.arguments = {JUDGE_PROGRAM};
    request.arguments.insert(request.arguments.end(), c.arguments.begin(), c.arguments.end());
    request.environment = std::vector<std::string>{"LC_ALL=C", "PATH=/usr/bin:/bin"};
    const ChildOutcome gate = RunChild(request);
    // A refused command line has a status of its own, distinct from the 1 of a contradiction, and
    // leaves standard output empty for scripts that read the table.
    EXPECT_EQ(gate.exitStatus, 2);
    EXPECT_EQ(gate.standardOutput, "");
    EXPECT_TRUE(Contains(gate.standardError, c.said)) << gate.standardError;
  }
}

}  // namespace
