// diepath-judge as the jury runs it: the package's own submissions, judged
// as the Kattis output validator judges them, and solutions that try to
// break the judge.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "problem_limits.h"
#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

const std::string kJudged = JUDGED_SOLUTIONS;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The table's verdict for each test, by its name.
std::map<std::string, std::string> Verdicts(const std::string& table) {
  std::map<std::string, std::string> verdicts;
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string test, verdict;
    words >> test >> verdict;
    if (test != "итого") verdicts[test] = verdict;
  }
  return verdicts;
}

std::string Contents(const std::string& path) {
  std::string contents;
  EXPECT_TRUE(ReadWholeFile(path.c_str(), &contents)) << path;
  return contents;
}

class JudgeCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    ASSERT_TRUE(std::filesystem::create_directory(judgeTemporary_));
  }

  // The judge's TMPDIR: whatever it made there must be gone when it ends.
  void ExpectNothingLeft() {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(judgeTemporary_))
      left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << "left in TMPDIR: " << left[0];
    for (const auto& entry : std::filesystem::directory_iterator(judgeTemporary_))
      std::filesystem::remove_all(entry.path());
  }

  // In the Russian locale, whatever the caller's, as these tests read it.
  ChildOutcome InRussian(std::vector<std::string> arguments) {
    ChildRequest request;
    request.arguments = std::move(arguments);
    request.environment = std::vector<std::string>{"LC_ALL=ru_RU.UTF-8", "PATH=/usr/bin:/bin",
                                                   "TMPDIR=" + judgeTemporary_};
    const ChildOutcome outcome = RunChild(request);
    ExpectNothingLeft();
    return outcome;
  }

  // The package's secret data: gen's set of 30 for seed 1.
  std::string PackageTests() {
    const std::string tests = scratch_.File("tests");
    ChildOutcome made = RunCommand({GEN_PROGRAM, "--count", "30", "--seed", "1", tests});
    EXPECT_EQ(made.exitStatus, 0) << made.standardError;
    return tests;
  }

  // A folder with one test, 01.in and 01.ans, of answer 120.
  std::string OneTest() {
    const std::string tests = scratch_.File("one");
    std::filesystem::create_directories(tests);
    EXPECT_TRUE(WriteWholeFile((tests + "/01.in").c_str(), "a1 c1\n10 20 30 40 50 60\n"));
    EXPECT_TRUE(WriteWholeFile((tests + "/01.ans").c_str(), "120\n"));
    return tests;
  }

  // What the Kattis validator says of the solution's output on the test.
  std::string KattisVerdict(const std::string& solution, const std::string& stem) {
    ChildRequest run;
    run.arguments = {solution};
    run.inputFile = stem + ".in";
    const ChildOutcome solved = RunChild(run);
    const std::string output = scratch_.File("output");
    EXPECT_TRUE(WriteWholeFile(output.c_str(), solved.standardOutput));
    const std::string feedback = scratch_.File("feedback");
    std::filesystem::create_directories(feedback);
    ChildRequest judge;
    judge.arguments = {KATTIS_PROGRAM, stem + ".in", stem + ".ans", feedback + "/"};
    judge.inputFile = output;
    const ChildOutcome judged = RunChild(judge);
    return judged.exitStatus == 42 ? "accepted"
           : judged.exitStatus == 43 ? "rejected" : "judge error";
  }

  ScratchFolder scratch_;
  const std::string judgeTemporary_ = scratch_.File("tmp");
};

TEST_F(JudgeCommandsTest, SubmissionsFailWhereTheKattisValidatorRejectsThem) {
  const std::string tests = PackageTests();
  for (const char* name : {"diepath", "no_negative_loops", "orientation_ignored"}) {
    SCOPED_TRACE(name);
    const std::string solution = kJudged + "/" + name;
    const ChildOutcome run = InRussian({JUDGE_PROGRAM, "run", "--tests", tests, "--", solution});
    EXPECT_EQ(run.standardError, "");
    const std::map<std::string, std::string> verdicts = Verdicts(run.standardOutput);
    ASSERT_EQ(verdicts.size(), 30u) << run.standardOutput;
    int rejected = 0;
    for (const auto& [test, verdict] : verdicts) {
      SCOPED_TRACE(test);
      const std::string kattis = KattisVerdict(solution, tests + "/" + test);
      EXPECT_EQ(verdict == "ok" ? "accepted" : "rejected", kattis) << verdict;
      rejected += verdict != "ok";
    }
    EXPECT_EQ(run.exitStatus, rejected == 0 ? 0 : 1);
    // Run eight at once, every verdict and the summary stay.
    const ChildOutcome atOnce = InRussian(
        {JUDGE_PROGRAM, "run", "--tests", tests, "--jobs", "8", "--", solution});
    EXPECT_EQ(Verdicts(atOnce.standardOutput), verdicts) << atOnce.standardOutput;
    EXPECT_EQ(atOnce.standardOutput.substr(atOnce.standardOutput.rfind("итого")),
              run.standardOutput.substr(run.standardOutput.rfind("итого")));
    EXPECT_EQ(rejected == 0, std::string(name) == "diepath") << run.standardOutput;
    EXPECT_TRUE(Contains(run.standardOutput, rejected == 0 ? "; все приняты\n"
                                                           : "; приняты не все\n"));
  }
}

TEST_F(JudgeCommandsTest, StressFindsAndShrinksAFailingTestOfEachWrongSubmission) {
  for (const char* name : {"no_negative_loops", "orientation_ignored"}) {
    SCOPED_TRACE(name);
    const std::string folder = scratch_.File(std::string("failing-") + name);
    const ChildOutcome run = InRussian({JUDGE_PROGRAM, "stress", "--count", "200", "--seed",
                                         "1", "--into", folder, "--", kJudged + "/" + name});
    EXPECT_EQ(run.exitStatus, 1) << run.standardOutput << run.standardError;
    EXPECT_TRUE(Contains(run.standardOutput, "уменьшен за ")) << run.standardOutput;
    EXPECT_FALSE(Contains(run.standardOutput, "уменьшен за 0 шагов")) << run.standardOutput;
    for (const char* file : {"input.txt", "output.txt", "answer.txt", "explain.txt", "path.svg"})
      EXPECT_TRUE(std::filesystem::exists(folder + "/" + file)) << file;
    const std::string report = Contents(folder + "/explain.txt");
    EXPECT_TRUE(Contains(report, "решение: WA — ")) << report;
    EXPECT_TRUE(Contains(report, "\nкод выхода: 1\n")) << report;
  }
  const ChildOutcome accepted = InRussian(
      {JUDGE_PROGRAM, "stress", "--count", "40", "--", kJudged + "/diepath"});
  EXPECT_EQ(accepted.exitStatus, 0) << accepted.standardOutput;
  EXPECT_EQ(accepted.standardOutput, "40 случайных тестов: ok 40; все приняты\n");
}

// The model solution, but claiming one less than the length from 50 up (the
// real length differs) and one more below it (above the jury's): shrinking
// on the verdict alone crosses from one reason to the other.
std::vector<std::string> TwoReasonSolution() {
  return {"/bin/sh", "-c",
          "\"$0\" | awk 'NR == 1 { print ($1 >= 50 ? $1 - 1 : $1 + 1); next } { print }'",
          kJudged + "/diepath"};
}

TEST_F(JudgeCommandsTest, ShrinkingIsBoundedAndKeepsTheReasonWhenAsked) {
  struct Case {
    std::vector<std::string> options;
    const char* shrunk;  // the line that says how
    const char* reason;  // of the test written
  };
  const Case cases[] = {
      {{}, "уменьшен за ", "заявленная больше, путь уже не читается"},
      {{"--keep-reason"}, "уменьшен за ", "настоящая длина пути "},
      {{"--keep-reason", "--shrink-tries", "5"}, " шагов (5 попыток): ", "настоящая длина пути "},
      {{"--no-shrink"}, "не уменьшен (--no-shrink): ", "настоящая длина пути 78, а заявлена 77"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shrunk + std::string(" ") + c.reason);
    const std::string folder = scratch_.File("failing");
    std::filesystem::remove_all(folder);
    std::vector<std::string> command = {JUDGE_PROGRAM, "stress", "--into", folder};
    command.insert(command.end(), c.options.begin(), c.options.end());
    command.push_back("--");
    for (const std::string& part : TwoReasonSolution()) command.push_back(part);
    const ChildOutcome run = InRussian(command);
    EXPECT_EQ(run.exitStatus, 1) << run.standardOutput << run.standardError;
    std::istringstream lines(run.standardOutput);
    std::string drawn, drawnReason, shrunk, reason;
    std::getline(lines, drawn);
    std::getline(lines, drawnReason);
    std::getline(lines, shrunk);
    std::getline(lines, reason);
    EXPECT_TRUE(Contains(drawnReason, "настоящая длина пути 78, а заявлена 77")) << drawnReason;
    EXPECT_TRUE(Contains(shrunk, c.shrunk)) << shrunk;
    EXPECT_TRUE(Contains(reason, c.reason)) << reason;
    EXPECT_TRUE(Contains(Contents(folder + "/explain.txt"), c.reason));
  }
}

// A run the checker never judged has its own verdict in the failing folder:
// the report and the picture say it, the checker only of what was printed.
TEST_F(JudgeCommandsTest, AStoppedRunsFolderSaysItsVerdict) {
  struct Case {
    const char* behaviour;
    const char* verdict;
  };
  const Case cases[] = {
      {"crashes", "RE — убито: сигнал 11"},
      {"fails", "RE — код выхода 3"},
      {"sleeps", "TLE — время по часам "},
      {"eats-memory", "MLE — память "},
      {"writes-gigabytes", "OLE — вывод больше предела 1 МиБ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    const std::string folder = scratch_.File(std::string("stopped-") + c.behaviour);
    const ChildOutcome run = InRussian(
        {JUDGE_PROGRAM, "stress", "--count", "1", "--no-shrink", "--time-limit", "300",
         "--wall-limit", "500", "--memory-limit", "64", "--output-limit", "1", "--into", folder,
         "--", kJudged + "/hostile_solution", c.behaviour});
    EXPECT_EQ(run.exitStatus, 1) << run.standardOutput << run.standardError;
    const std::string report = Contents(folder + "/explain.txt");
    const std::string name = std::string(c.verdict).substr(0, std::string(c.verdict).find(' '));
    EXPECT_TRUE(report.starts_with("решение: " + std::string(c.verdict))) << report;
    EXPECT_TRUE(Contains(report, "\nпроверка не судила: решение остановлено (" + name +
                                     "); то, что оно успело вывести, она сочла бы: "))
        << report;
    EXPECT_FALSE(Contains(report, "проверка: ")) << report;
    const std::string picture = Contents(folder + "/path.svg");
    EXPECT_TRUE(Contains(picture, "<title>" + std::string(c.verdict))) << picture;
    EXPECT_TRUE(Contains(picture, "font-weight=\"bold\">" + std::string(c.verdict))) << picture;
    EXPECT_FALSE(Contains(picture, "<title>PE")) << picture;
  }
}

// With --kind single each test is gen's single test of the next seed, drawn
// by the board options, and the report says which, so gen can write it
// again.
TEST_F(JudgeCommandsTest, StressWithBoardOptionsDrawsAsGenDoes) {
  const std::string folder = scratch_.File("failing");
  const ChildOutcome run = InRussian(
      {JUDGE_PROGRAM, "stress", "--seed", "5", "--kind", "single", "--letters", "4",
       "--min-face", "-20", "--max-face", "30", "--into", folder, "--",
       kJudged + "/no_negative_loops"});
  EXPECT_EQ(run.exitStatus, 1) << run.standardOutput;
  const std::string first = run.standardOutput.substr(0, run.standardOutput.find('\n'));
  const size_t index = std::string("тест ").size();
  const int test = std::stoi(first.substr(index));
  const std::string gen = "diepath-gen --seed " + std::to_string(5 + test - 1) +
                          " --letters 4 --digits 9 --min-face -20 --max-face 30 ВХОД ОТВЕТ): ";
  ASSERT_EQ(first.rfind("тест ", 0), 0u) << first;
  ASSERT_TRUE(Contains(first, gen)) << first;
  // The drawn test, as the first line shows it, is gen's own.
  const std::string input = scratch_.File("gen.in");
  const ChildOutcome made = RunCommand({GEN_PROGRAM, "--seed", std::to_string(5 + test - 1),
                                        "--letters", "4", "--min-face", "-20", "--max-face",
                                        "30", input, scratch_.File("gen.ans")});
  ASSERT_EQ(made.exitStatus, 0) << made.standardError;
  std::string drawn = Contents(input);
  std::replace(drawn.begin(), drawn.end(), '\n', ' ');
  drawn.pop_back();
  EXPECT_EQ(first.substr(first.find(gen) + gen.size()), drawn);
}

// The inputs a solution was given, one after another, as the model solution
// judged them.
std::vector<std::string> LoggingSolution(const std::string& log) {
  return {"/bin/sh", "-c", "tee -a \"$0\" | \"$1\"", log, kJudged + "/diepath"};
}

// What gen writes as an input for these arguments.
std::string GenInput(const std::string& folder, std::vector<std::string> arguments) {
  const std::string input = folder + "/gen.in";
  arguments.insert(arguments.begin(), GEN_PROGRAM);
  arguments.push_back(input);
  arguments.push_back(folder + "/gen.ans");
  const ChildOutcome made = RunCommand(arguments);
  EXPECT_EQ(made.exitStatus, 0) << made.standardError;
  return Contents(input);
}

// Board options keep the set's special kinds and take the place of its
// random one; --kind draws one kind alone: each test as gen writes it.
TEST_F(JudgeCommandsTest, StressDrawsTheKindsAskedForAsGenWritesThem) {
  struct Case {
    std::vector<std::string> options;
    // gen's arguments for each test, in turn
    std::vector<std::vector<std::string>> tests;
  };
  const Case cases[] = {
      {{"--seed", "3", "--count", "9", "--min-face", "-5", "--max-face", "50"},
       {{"--seed", "3", "--set-test", "1"}, {"--seed", "3", "--set-test", "2"},
        {"--seed", "3", "--set-test", "3"}, {"--seed", "3", "--set-test", "4"},
        {"--seed", "3", "--set-test", "5"}, {"--seed", "3", "--set-test", "6"},
        {"--seed", "3", "--set-test", "7"},
        {"--seed", "10", "--min-face", "-5", "--max-face", "50"},
        {"--seed", "3", "--set-test", "9"}}},
      {{"--seed", "2", "--count", "3", "--kind", "cell-limit"},
       {{"--seed", "2", "--set-test", "4"}, {"--seed", "2", "--set-test", "16"},
        {"--seed", "2", "--set-test", "28"}}},
      {{"--count", "2", "--kind", "single", "--digits", "2"},
       {{"--seed", "1", "--digits", "2"}, {"--seed", "2", "--digits", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options[c.options.size() - 1]);
    const std::string log = scratch_.File("inputs");
    std::filesystem::remove(log);
    std::vector<std::string> command = {JUDGE_PROGRAM, "stress"};
    command.insert(command.end(), c.options.begin(), c.options.end());
    command.push_back("--");
    for (const std::string& part : LoggingSolution(log)) command.push_back(part);
    const ChildOutcome run = InRussian(command);
    EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
    std::string expected;
    for (const std::vector<std::string>& test : c.tests)
      expected += GenInput(scratch_.path(), test);
    EXPECT_EQ(Contents(log), expected);
  }
  const ChildOutcome unknown =
      InRussian({JUDGE_PROGRAM, "stress", "--kind", "corners", "--", "true"});
  EXPECT_EQ(unknown.exitStatus, 2);
  EXPECT_TRUE(Contains(unknown.standardError, "--kind corners: нет такого вида; есть corner, "))
      << unknown.standardError;
}

// A jury's generator gets the seed last and its test is judged; its test,
// and a model's answer, are checked as the set's are, and a fault there is
// the jury's.
TEST_F(JudgeCommandsTest, StressTakesAJurysGeneratorAndModel) {
  const std::string generator = scratch_.File("gen.sh");
  ASSERT_TRUE(WriteWholeFile(generator.c_str(),
                             "#!/bin/sh\n"
                             "[ \"$1\" = --small ] || exit 9\n"
                             "echo \"a$2 c1\"; echo \"$2 20 30 40 50 60\"\n"));
  std::filesystem::permissions(generator, std::filesystem::perms::owner_all);
  const std::string broken = scratch_.File("broken.sh");
  ASSERT_TRUE(WriteWholeFile(broken.c_str(), "#!/bin/sh\necho 'a1  c1'; echo '1 2 3 4 5 6'\n"));
  std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
  const std::string wrongModel = scratch_.File("model.sh");
  ASSERT_TRUE(WriteWholeFile(wrongModel.c_str(), "#!/bin/sh\necho 7\n"));
  std::filesystem::permissions(wrongModel, std::filesystem::perms::owner_all);
  const std::string log = scratch_.File("inputs");
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> solution;
    int status;
    std::string said;  // on standard output, or for a fault on standard error
  };
  const Case cases[] = {
      {{"--count", "3", "--seed", "4", "--gen", generator + " --small"}, LoggingSolution(log),
       0, "3 случайных тестов: ok 3; все приняты\n"},
      {{"--count", "3", "--gen", generator + " --small", "--model", kJudged + "/diepath"},
       {kJudged + "/diepath"}, 0, "3 случайных тестов: ok 3; все приняты\n"},
      {{"--seed", "2", "--gen", generator + " --small", "--no-shrink"},
       {kJudged + "/hostile_solution", "fails"}, 1,
       "тест 1 из 200 (" + generator + " --small 2): a2 c1 2 20 30 40 50 60\n  RE — код выхода 3\n"},
      {{"--gen", generator}, {kJudged + "/diepath"}, 3,
       "тест 1 (" + generator + " 1): генератор код выхода 9 — вина жюри, не решения\n"},
      {{"--gen", broken}, {kJudged + "/diepath"}, 3,
       "генератор дал негодный тест: 1:4: ожидалось: буква a–z конечной клетки, а стоит пробел"},
      {{"--gen", generator + " --small", "--model", wrongModel}, {kJudged + "/diepath"}, 3,
       "эталонное решение: ответ 7, а наименьшая длина 120 — вина жюри"},
      {{"--model", wrongModel}, {"true"}, 2, "--model только с --gen"},
      {{"--gen", generator, "--kind", "corner"}, {"true"}, 2, "--gen не сочетается с --kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::filesystem::remove(log);
    std::filesystem::remove_all(scratch_.File("failing"));
    std::vector<std::string> command = {JUDGE_PROGRAM, "stress", "--into",
                                        scratch_.File("failing")};
    command.insert(command.end(), c.options.begin(), c.options.end());
    command.push_back("--");
    command.insert(command.end(), c.solution.begin(), c.solution.end());
    const ChildOutcome run = InRussian(command);
    EXPECT_EQ(run.exitStatus, c.status) << run.standardOutput << run.standardError;
    EXPECT_TRUE(Contains(c.status >= 2 ? run.standardError : run.standardOutput, c.said))
        << run.standardOutput << run.standardError;
  }
  // The seed is the last argument, from --seed on.
  std::filesystem::remove(log);
  InRussian({JUDGE_PROGRAM, "stress", "--count", "2", "--seed", "4", "--gen",
             generator + " --small", "--", LoggingSolution(log)[0], LoggingSolution(log)[1],
             LoggingSolution(log)[2], LoggingSolution(log)[3], LoggingSolution(log)[4]});
  EXPECT_EQ(Contents(log), "a4 c1\n4 20 30 40 50 60\na5 c1\n5 20 30 40 50 60\n");
}

bool Gone(int pid) {
  // The kill is sent before judge returns; the process may take a moment
  // to die, never long.
  for (int k = 0; k < 500; ++k) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The CPU milliseconds the table gives the test.
int64_t CpuOf(const std::string& table, const std::string& test) {
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name, verdict;
    int64_t cpu = -1;
    words >> name >> verdict >> cpu;
    if (name == test) return cpu;
  }
  return -1;
}

TEST_F(JudgeCommandsTest, HostileSolutionsGetTheirVerdictAndLeaveNothingRunning) {
  const std::string tests = OneTest();
  const std::string pidFile = scratch_.File("pid");
  const std::string told = scratch_.File("environment");
  const std::vector<std::string> small = {"--time-limit", "300",  "--wall-limit",   "1000",
                                          "--memory-limit", "64", "--output-limit", "1"};
  const std::string problemLimit = std::to_string(PROBLEM_TIME_LIMIT_MS);
  struct Case {
    std::vector<std::string> behaviour;
    std::vector<std::string> limits;
    const char* verdict;
    std::string reason;
    int64_t mostCpu = -1;  // the CPU ms the table may show at most
  };
  const Case cases[] = {
      {{"forks", pidFile}, small, "WA", "после длины нет ни одной клетки"},
      {{"escapes", pidFile}, small, "WA", "после длины нет ни одной клетки"},
      {{"ignores-term"}, small, "TLE", "время по часам "},
      {{"ignores-term"}, small, "TLE", " мс, предел 1000 мс, убито"},
      {{"closes-streams"}, small, "PE", "файл кончился, числа нет"},
      {{"writes-gigabytes"}, small, "OLE", "вывод больше предела 1 МиБ"},
      // The wall limit by default: twice the CPU time and a second.
      {{"sleeps"}, {"--time-limit", "300"}, "TLE", " мс, предел 1600 мс, убито"},
      {{"reads-forever"}, small, "TLE", ""},
      // Stopped at the CPU limit, long before the wall limit or a whole
      // second.
      {{"spins"}, small, "TLE", "время процессора ", 900},
      {{"spins"}, small, "TLE", " мс, предел 300 мс"},
      // The time of every process it starts counts, while they run.
      {{"spins-in-child"}, small, "TLE", "время процессора ", 900},
      // The problem's own limit by default.
      {{"spins"}, {}, "TLE", " мс, предел " + problemLimit + " мс"},
      {{"eats-memory"}, small, "MLE", " МиБ, предел 64 МиБ, убито"},
      {{"eats-memory-in-child"}, small, "MLE", " МиБ, предел 64 МиБ, убито"},
      // The stack may grow as far as the memory limit.
      {{"recurses-deep"}, {"--memory-limit", "512"}, "WA", "после длины нет ни одной клетки"},
      {{"crashes"}, small, "RE", "убито: сигнал 11"},
      {{"fails"}, small, "RE", "код выхода 3"},
      // Standard error is thrown away, never judged as output.
      {{"answers-with-noise"}, small, "ok", ""},
      {{"tells-environment", told}, small, "WA", ""},
  };
  // One job forks its keeper, several start it as a program of its own:
  // each way holds every solution alike.
  for (const char* jobs : {"1", "2"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.behaviour[0] + " " + c.reason + ", jobs " + jobs);
      std::filesystem::remove(pidFile);
      std::vector<std::string> command = {JUDGE_PROGRAM, "run", "--tests", tests, "--jobs", jobs};
      command.insert(command.end(), c.limits.begin(), c.limits.end());
      command.insert(command.end(), {"--", kJudged + "/hostile_solution"});
      command.insert(command.end(), c.behaviour.begin(), c.behaviour.end());
      const ChildOutcome run = InRussian(command);
      EXPECT_EQ(run.end, ChildExited);
      EXPECT_EQ(run.exitStatus, std::string(c.verdict) == "ok" ? 0 : 1) << run.standardError;
      EXPECT_EQ(run.standardError, "");
      EXPECT_EQ(Verdicts(run.standardOutput)["01"], c.verdict) << run.standardOutput;
      EXPECT_TRUE(Contains(run.standardOutput, c.reason)) << run.standardOutput;
      EXPECT_TRUE(Contains(run.standardOutput, "итого 1 тестов: " + std::string(c.verdict) + " 1"))
          << run.standardOutput;
      if (c.mostCpu >= 0) {
        EXPECT_LE(CpuOf(run.standardOutput, "01"), c.mostCpu) << run.standardOutput;
      }
      if (c.behaviour.size() > 1 && c.behaviour[1] == pidFile) {
        const std::string pid = Contents(pidFile);
        ASSERT_FALSE(pid.empty());
        EXPECT_TRUE(Gone(std::stoi(pid))) << "a process it started still runs: " << pid;
      }
    }
  }
  // The whole environment is the judge's fixed one, its folders the run's
  // own folder inside the judge's TMPDIR.
  std::istringstream lines(Contents(told));
  std::string cwd;
  std::getline(lines, cwd);
  ASSERT_EQ(cwd.rfind("cwd=" + judgeTemporary_ + "/", 0), 0u) << cwd;
  const std::string folder = cwd.substr(4);
  std::vector<std::string> environment;
  for (std::string line; std::getline(lines, line);) environment.push_back(line);
  std::sort(environment.begin(), environment.end());
  EXPECT_EQ(environment, (std::vector<std::string>{"HOME=" + folder, "LANG=C",
                                                   "PATH=/usr/local/bin:/usr/bin:/bin",
                                                   "TMPDIR=" + folder}));

  const ChildOutcome missing = InRussian(
      {JUDGE_PROGRAM, "run", "--tests", tests, "--", scratch_.File("no-such-solution")});
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_TRUE(Contains(missing.standardError, "решение не запустилось: ")) << missing.standardError;
}

TEST_F(JudgeCommandsTest, ATestNameReachesTheTableWithoutItsControlBytes) {
  const std::string tests = scratch_.File("named");
  std::filesystem::create_directories(tests);
  const std::string stem = tests + "/\x1b]0;PWNED\x07\x1b[2Jx";
  ASSERT_TRUE(WriteWholeFile((stem + ".in").c_str(), "a1 c1\n10 20 30 40 50 60\n"));
  ASSERT_TRUE(WriteWholeFile((stem + ".ans").c_str(), "120\n"));
  const ChildOutcome run = InRussian({JUDGE_PROGRAM, "run", "--tests", tests, "--", "true"});
  EXPECT_TRUE(Contains(run.standardOutput, "\n?]0;PWNED??[2Jx ")) << run.standardOutput;
  for (const std::string& stream : {run.standardOutput, run.standardError})
    EXPECT_EQ(stream.find_first_of("\x1b\x07"), std::string::npos) << stream;
}

// Stopped while a solution runs, the judge takes it along: in a session of
// its own, the solution gets no signal from the judge's terminal.
TEST_F(JudgeCommandsTest, AnInterruptedJudgeLeavesNoSolutionRunning) {
  const std::string tests = OneTest();
  const std::string pidFile = scratch_.File("pid");
  // A shell starts a background job with SIGINT ignored, and the judge
  // leaves it so; a terminal's interrupt is handled as these are.
  const std::pair<const char*, const char*> signals[] = {{"TERM", "status 143"},
                                                          {"HUP", "status 129"}};
  for (const auto& [signalName, ended] : signals) {
    SCOPED_TRACE(signalName);
    std::filesystem::remove(pidFile);
    // The judge in the background; once the solution has said where it is,
    // the signal; then the judge's end.
    const ChildOutcome run = InRussian(
        {"/bin/sh", "-c",
         "\"$0\" run --tests \"$1\" --wall-limit 60000 -- \"$2\" says-where-and-sleeps "
         "\"$3\" & judge=$!; while [ ! -s \"$3\" ]; do sleep 0.01; done; kill -\"$4\" $judge; "
         "wait $judge; echo \"status $?\"",
         JUDGE_PROGRAM, tests, kJudged + "/hostile_solution", pidFile, signalName});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    // Ended by the signal itself, as it would have ended otherwise.
    EXPECT_TRUE(Contains(run.standardOutput, ended)) << run.standardOutput;
    const std::string pid = Contents(pidFile);
    ASSERT_FALSE(pid.empty());
    EXPECT_TRUE(Gone(std::stoi(pid))) << "the solution still runs: " << pid;
  }
}

// A failing test's folder is made new: what is already at --into, or at
// the name stress would choose, keeps its bytes.
TEST_F(JudgeCommandsTest, StressNeverWritesOverAnExistingFolder) {
  const std::string kept = scratch_.File("kept");
  std::filesystem::create_directories(kept + "/stress-1-1");
  ASSERT_TRUE(WriteWholeFile((kept + "/stress-1-1/input.txt").c_str(), "mine\n"));
  ASSERT_TRUE(WriteWholeFile((kept + "/explain.txt").c_str(), "mine\n"));
  const std::vector<std::string> stress = {JUDGE_PROGRAM, "stress", "--count", "1",
                                           "--no-shrink"};
  const std::vector<std::string> solution = {"--", kJudged + "/hostile_solution", "fails"};
  for (const std::string& into : {kept, kept + "/stress-1-1"}) {
    SCOPED_TRACE(into);
    std::vector<std::string> command = stress;
    command.insert(command.end(), {"--into", into});
    command.insert(command.end(), solution.begin(), solution.end());
    const ChildOutcome run = InRussian(command);
    EXPECT_EQ(run.exitStatus, 2) << run.standardOutput << run.standardError;
    EXPECT_TRUE(Contains(run.standardError, into + ": уже есть; stress пишет только в новый каталог"))
        << run.standardError;
    EXPECT_EQ(run.standardOutput, "");
  }
  // Its own name taken, stress takes the next.
  ChildRequest request;
  std::vector<std::string> command = stress;
  command.insert(command.end(), solution.begin(), solution.end());
  request.arguments = command;
  request.environment = std::vector<std::string>{"LC_ALL=ru_RU.UTF-8", "TMPDIR=" + judgeTemporary_};
  const int folder = ::open(kept.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  request.workingDirectory = folder;
  const ChildOutcome run = RunChild(request);
  ::close(folder);
  ExpectNothingLeft();
  EXPECT_EQ(run.exitStatus, 1) << run.standardOutput << run.standardError;
  EXPECT_TRUE(Contains(run.standardOutput, "записан в stress-1-1-2: ")) << run.standardOutput;
  EXPECT_TRUE(std::filesystem::exists(kept + "/stress-1-1-2/explain.txt"));
  const std::vector<std::string> mine = {"/stress-1-1/input.txt", "/explain.txt"};
  for (const std::string& file : mine) EXPECT_EQ(Contents(kept + file), "mine\n") << file;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept + "/stress-1-1"),
                          std::filesystem::directory_iterator()),
            1);
}

// Under nohup the judge ignores a hangup, and so does all it runs for the
// solution: the one the terminal sends its whole group changes no verdict.
TEST_F(JudgeCommandsTest, UnderNohupAHangupOfTheJudgesGroupChangesNothing) {
  const std::string tests = OneTest();
  const std::string pidFile = scratch_.File("pid");
  const ChildOutcome run = InRussian(
      {"/bin/sh", "-c",
       "setsid nohup \"$0\" run --tests \"$1\" -- \"$2\" naps \"$3\" & judge=$!; "
       "while [ ! -s \"$3\" ]; do sleep 0.01; done; /bin/kill -HUP -- -$judge && "
       "echo \"group hung up\"; wait $judge; echo \"status $?\"",
       JUDGE_PROGRAM, tests, kJudged + "/hostile_solution", pidFile});
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_TRUE(Contains(run.standardOutput, "group hung up\n")) << run.standardOutput;
  EXPECT_TRUE(Contains(run.standardOutput, "\n01    WA ")) << run.standardOutput;
  EXPECT_TRUE(Contains(run.standardOutput, "\nstatus 1\n")) << run.standardOutput;
}

// With standard input closed, the test the judge opens must still reach
// the solution as its standard input.
TEST_F(JudgeCommandsTest, AClosedStandardInputOfTheJudgeIsNoFaultOfTheSolution) {
  const std::string tests = OneTest();
  const std::string folder = scratch_.File("failing");
  const std::vector<std::vector<std::string>> commands = {
      {JUDGE_PROGRAM, "run", "--tests", tests, "--", kJudged + "/diepath"},
      {JUDGE_PROGRAM, "stress", "--count", "20", "--into", folder, "--", kJudged + "/diepath"},
  };
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command[1]);
    ChildRequest request;
    request.arguments = command;
    request.environment = std::vector<std::string>{"LC_ALL=ru_RU.UTF-8", "TMPDIR=" + judgeTemporary_};
    request.closedDescriptor = 0;
    const ChildOutcome run = RunChild(request);
    ExpectNothingLeft();
    EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
    EXPECT_TRUE(Contains(run.standardOutput, "все приняты")) << run.standardOutput;
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// Solutions run at once get each its own test: the judge writes their
// inputs in turn, never one under another's name.
TEST_F(JudgeCommandsTest, StressWithJobsGivesEachSolutionItsOwnTest) {
  const ChildOutcome run =
      InRussian({JUDGE_PROGRAM, "stress", "--count", "600", "--kind", "single", "--jobs", "8",
                 "--", kJudged + "/diepath"});
  EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
  EXPECT_EQ(run.standardOutput, "600 случайных тестов: ok 600; все приняты\n");
  EXPECT_EQ(run.standardError, "");
}

// At one job the next tests are drawn or checked while a solution runs,
// and still no two solutions run at once: each one here holds a folder
// while it solves and fails when another already holds it.
TEST_F(JudgeCommandsTest, OneJobRunsOneSolutionAtATime) {
  const std::string held = scratch_.File("held");
  const std::string solution = scratch_.File("alone.sh");
  ASSERT_TRUE(WriteWholeFile(solution.c_str(),
                             "#!/bin/sh\n"
                             "mkdir '" + held + "' 2>/dev/null || exit 3\n"
                             "'" + kJudged + "/diepath'; status=$?\n"
                             "rmdir '" + held + "'\n"
                             "exit $status\n"));
  std::filesystem::permissions(solution, std::filesystem::perms::owner_all);
  for (const char* kind : {"single", "corner"}) {
    SCOPED_TRACE(kind);
    const ChildOutcome run = InRussian(
        {JUDGE_PROGRAM, "stress", "--count", "60", "--kind", kind, "--no-shrink", "--into",
         scratch_.File(std::string("failing-") + kind), "--", solution});
    EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
    EXPECT_EQ(run.standardOutput, "60 случайных тестов: ok 60; все приняты\n");
  }
  const ChildOutcome run = InRussian({JUDGE_PROGRAM, "run", "--tests", PackageTests(), "--", solution});
  EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
  EXPECT_TRUE(Contains(run.standardOutput, "; все приняты\n")) << run.standardOutput;
}

// Whichever test fails first (here the second and the third), the command
// printed writes that very test, and running several at once changes
// nothing of what is found.
TEST_F(JudgeCommandsTest, StressNamesTheGenCommandOfEveryTestItReports) {
  const std::pair<const char*, const char*> runs[] = {{"no_negative_loops", "2"},
                                                      {"orientation_ignored", "1"}};
  for (const auto& [name, seed] : runs) {
    SCOPED_TRACE(std::string(name) + " " + seed);
    const std::string folder = scratch_.File("failing");
    std::string reports[2];
    for (int k = 0; k < 2; ++k) {
      std::filesystem::remove_all(folder);
      const ChildOutcome run =
          InRussian({JUDGE_PROGRAM, "stress", "--seed", seed, "--jobs", k == 0 ? "1" : "4",
                     "--into", folder, "--", kJudged + "/" + name});
      EXPECT_EQ(run.exitStatus, 1) << run.standardOutput << run.standardError;
      reports[k] = run.standardOutput;
    }
    EXPECT_EQ(reports[0], reports[1]);
    // "тест 2 из 200 (diepath-gen … ВХОД ОТВЕТ): c8 c8 73 2 1 80 85 34"
    const std::string first = reports[0].substr(0, reports[0].find('\n'));
    const size_t open = first.find(" (diepath-gen ");
    const size_t close = first.find("): ", open);
    ASSERT_NE(close, std::string::npos) << first;
    std::istringstream words(first.substr(open + 14, close - open - 14));
    std::vector<std::string> remake = {GEN_PROGRAM};
    const std::string input = scratch_.File("remade.in");
    for (std::string word; words >> word;)
      remake.push_back(word == "ВХОД" ? input : word == "ОТВЕТ" ? scratch_.File("remade.ans") : word);
    const ChildOutcome made = RunCommand(remake);
    ASSERT_EQ(made.exitStatus, 0) << made.standardError;
    std::string drawn = Contents(input);
    std::replace(drawn.begin(), drawn.end(), '\n', ' ');
    drawn.pop_back();
    EXPECT_EQ(first.substr(close + 3), drawn);
  }
}

// A reader of the table that goes away ends the judge by SIGPIPE, which
// takes its scratch folder along as any ending signal does.
TEST_F(JudgeCommandsTest, AJudgeWhoseReaderWentLeavesNoScratchFolder) {
  const std::string tests = scratch_.File("many");
  std::filesystem::create_directories(tests);
  for (const char* name : {"01", "02", "03", "04", "05", "06"}) {
    ASSERT_TRUE(WriteWholeFile((tests + "/" + name + ".in").c_str(), "a1 c1\n10 20 30 40 50 60\n"));
    ASSERT_TRUE(WriteWholeFile((tests + "/" + name + ".ans").c_str(), "120\n"));
  }
  // The heading goes to head; the first row, a solution's nap later, to
  // no one.
  const ChildOutcome run = InRussian(
      {"/bin/sh", "-c", "\"$0\" run --tests \"$1\" -- /bin/sleep 0.05 | head -n 1",
       JUDGE_PROGRAM, tests});
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_TRUE(run.standardOutput.starts_with("тест  вердикт")) << run.standardOutput;
}

// An answer that never ends is read only as far as any test could be, and
// the checker fails on it as on a missing one: the jury's fault.
TEST_F(JudgeCommandsTest, AnAnswerWithoutEndIsTheJurysFault) {
  const std::string tests = scratch_.File("endless");
  std::filesystem::create_directories(tests);
  ASSERT_TRUE(WriteWholeFile((tests + "/01.in").c_str(), "a1 c1\n10 20 30 40 50 60\n"));
  std::filesystem::create_symlink("/dev/zero", tests + "/01.ans");
  const ChildOutcome run =
      InRussian({JUDGE_PROGRAM, "run", "--tests", tests, "--", kJudged + "/diepath"});
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(Verdicts(run.standardOutput)["01"], "FAIL") << run.standardOutput;
  EXPECT_TRUE(Contains(run.standardOutput, "01.ans: файл длиннее 1048576 байт"))
      << run.standardOutput;
}

// A test the validator or the solver rejects is never run: the table blames
// the jury, and so does the exit status. A hand-made test beside the
// numbered ones is judged in name order; an input without its answer only
// named.
TEST_F(JudgeCommandsTest, EveryTestIsCheckedBeforeTheSolutionIsJudgedOnIt) {
  const std::string tests = scratch_.File("checked");
  std::filesystem::create_directories(tests);
  const std::pair<const char*, const char*> files[] = {
      {"01.in", "a1  c1\n10 20 30 40 50 60\n"}, {"01.ans", "120\n"},
      {"02.in", "a1 c1\n+10 20 30 40 50 60\n"}, {"02.ans", "120\n"},
      {"03.in", "a1 c1\n10 20 30 40 50 60\n"},  {"03.ans", "110\n"},
      {"hand1.in", "a1 c1\n10 20 30 40 50 60\n"}, {"hand1.ans", "120\na1 b1 c1\n"},
      {"lone.in", "a1 c1\n10 20 30 40 50 60\n"},
  };
  for (const auto& [name, contents] : files)
    ASSERT_TRUE(WriteWholeFile((tests + "/" + name).c_str(), contents));
  const std::string ranFile = scratch_.File("ran");
  // Each run leaves a mark, so a test the solution should never see shows.
  const ChildOutcome run = InRussian(
      {JUDGE_PROGRAM, "run", "--tests", tests, "--", "/bin/sh", "-c",
       "echo x >> \"$0\"; exec \"$1\"", ranFile, kJudged + "/diepath"});
  EXPECT_EQ(run.exitStatus, 3) << run.standardOutput;
  const std::map<std::string, std::string> verdicts = Verdicts(run.standardOutput);
  const std::map<std::string, std::string> expected = {
      {"01", "FAIL"}, {"02", "FAIL"}, {"03", "FAIL"}, {"hand1", "ok"}};
  EXPECT_EQ(verdicts, expected) << run.standardOutput;
  for (const char* reason :
       {"\n01     FAIL          0         0            0  тест жюри неверен, решение не "
        "запущено: вход 1:4: ожидалось: буква a–z конечной клетки, а стоит пробел\n",
        "вход 2:1: ожидалось: число грани 1, цифра или «-», а стоит «+»\n",
        "ответ 110, а наименьшая длина 120\n",
        "итого 4 тестов: ok 1, FAIL 3; FAIL — вина жюри, не решения: исправьте эти тесты\n"})
    EXPECT_TRUE(Contains(run.standardOutput, reason)) << reason << "\n" << run.standardOutput;
  EXPECT_EQ(run.standardError,
            "diepath-judge run: " + tests + "/lone.in: рядом нет ответа .ans, не судится\n");
  EXPECT_EQ(Contents(ranFile), "x\n");
}

// Columns on a terminal: a UTF-8 character each.
size_t ColumnsOf(const std::string& text) {
  size_t columns = 0;
  for (char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

// The verdicts stand in one column under their heading, whatever the tests'
// names and the heading's language spell them with.
TEST_F(JudgeCommandsTest, TheTableLinesUpWhateverTheNames) {
  const std::string tests = scratch_.File("named");
  std::filesystem::create_directories(tests);
  for (const char* stem : {"01", "hand1", "тест1"}) {
    ASSERT_TRUE(WriteWholeFile((tests + "/" + stem + ".in").c_str(), "a1 c1\n10 20 30 40 50 60\n"));
    ASSERT_TRUE(WriteWholeFile((tests + "/" + stem + ".ans").c_str(), "120\n"));
  }
  const ChildOutcome run = InRussian({JUDGE_PROGRAM, "run", "--tests", tests, "--", kJudged + "/diepath"});
  EXPECT_EQ(run.exitStatus, 0) << run.standardOutput;
  std::istringstream lines(run.standardOutput);
  std::string heading;
  std::getline(lines, heading);
  const size_t column = ColumnsOf(heading.substr(0, heading.find("вердикт")));
  int rows = 0;
  for (std::string line; std::getline(lines, line) && !line.starts_with("итого"); ++rows)
    EXPECT_EQ(ColumnsOf(line.substr(0, line.find("  ok ") + 2)), column) << line;
  EXPECT_EQ(rows, 3) << run.standardOutput;
}

TEST_F(JudgeCommandsTest, SpeaksEnglishOutsideARussianLocale) {
  const std::string tests = OneTest();
  ChildRequest request;
  request.arguments = {JUDGE_PROGRAM, "run", "--tests", tests, "--", kJudged + "/hostile_solution",
                       "fails"};
  request.environment = std::vector<std::string>{"LANG=C.UTF-8"};
  const ChildOutcome run = RunChild(request);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(Contains(run.standardOutput, "test  verdict  CPU ms   wall ms   memory KiB  why\n"))
      << run.standardOutput;
  EXPECT_TRUE(Contains(run.standardOutput, "  exit status 3\n")) << run.standardOutput;
  EXPECT_TRUE(Contains(run.standardOutput, "in all 1 tests: RE 1; not all accepted\n"));
  // No Cyrillic letter (lead bytes D0, D1) in the help or a complaint.
  for (const char* mode : {"run", "stress"}) {
    for (const char* argument : {"--help", "--nothing"}) {
      request.arguments = {JUDGE_PROGRAM, mode, argument};
      const ChildOutcome said = RunChild(request);
      const std::string all = said.standardOutput + said.standardError;
      EXPECT_FALSE(all.empty());
      EXPECT_EQ(all.find_first_of("\xD0\xD1"), std::string::npos) << all;
    }
  }
}

TEST_F(JudgeCommandsTest, ACommandLineWithoutASolutionIsRefused) {
  struct Refusal {
    std::vector<std::string> arguments;
    const char* complaint;
  };
  const Refusal cases[] = {
      {{JUDGE_PROGRAM}, "нужна команда: run или stress"},
      {{JUDGE_PROGRAM, "stress", "--count", "5"}, "нет решения: его команда идёт после --"},
      {{JUDGE_PROGRAM, "run", "--", "true"}, "нужен --tests КАТАЛОГ"},
      {{JUDGE_PROGRAM, "run", "--tests", scratch_.path(), "x", "--", "true"}, "лишний аргумент «x»"},
      {{JUDGE_PROGRAM, "stress", "--min-face", "3", "--max-face", "2", "--", "true"},
       "--min-face 3 больше --max-face 2"},
      {{JUDGE_PROGRAM, "run", "--tests", scratch_.path(), "--", "true"},
       "в каталоге нет ни одного теста: входа .in с ответом .ans"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.complaint);
    const ChildOutcome run = InRussian(c.arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(Contains(run.standardError, c.complaint)) << run.standardError;
  }
}

}  // namespace
