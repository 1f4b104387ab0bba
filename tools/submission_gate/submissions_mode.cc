/*
 * Judges the submissions of a folder on the test sets given and reports where the outcomes
 * disagree with the folders. JudgeSubmissions reads the options, finds the submissions, loads and
 * checks the tests, builds, and runs the jobs; the tables, weak spots, time margins and
 * contradictions are worked out afterwards from the cells the jobs filled. Each parallel stage is
 * a pair of functions for RunJobsInOrder: one does the work and returns it, the other stores or
 * prints it. The storing ones append or write by index, so they count on being called in index
 * order and not at once.
 */
#include "tools/submission_gate/submissions_mode.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "problem_limits.h"
#include "tools/jury_kit/command_line.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/jury_test_check.h"
#include "tools/solution_runs/jobs_in_order.h"
#include "tools/jury_kit/progress.h"
#include "tools/solution_runs/working_folder.h"
#include "tools/solution_runs/solution_judgement.h"
#include "tools/solution_runs/solution_process.h"
#include "tools/submission_gate/submission_build.h"
#include "tools/submission_gate/submission_gate.h"
#include "tools/submission_gate/submission_sources.h"
#include "tools/jury_kit/test_file.h"
#include "tools/solution_runs/test_folder.h"
#include "tools/jury_kit/limit_texts.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

const char kTool[] = "diepath-judge submissions";
constexpr int kStatusContradiction = 1;
// As run's: a test of a set, not a submission, is at fault.
constexpr int kStatusJuryFault = 3;

struct Settings {
  std::vector<std::string> testFolders;
  std::vector<std::string> languages;  // "EXT=COMMAND"
  // Null when not given, which keeps the default command for the language.
  const char* cc = nullptr;
  const char* cxx = nullptr;
  const char* python = nullptr;
  int64_t fewestFailing = 1;
  bool stopWhenCaught = false;
  int64_t timeLimit = PROBLEM_TIME_LIMIT_MS;
  int64_t memoryLimit = PROBLEM_MEMORY_LIMIT_MIB;
  int64_t jobs = 1;
};

// --tests and --language may be given many times, which the tools' one
// reading of a command line refuses: they are taken out first, and the rest
// read as usual. After "--" nothing is an option.
std::vector<char*> TakeRepeated(int argc, char** argv, Settings* settings, bool* lacking) {
  std::vector<char*> rest;
  bool ended = false;
  for (int i = 0; i < argc; ++i) {
    const std::string argument = argv[i];
    // Argument 0 is passed on unread. The "--" itself is passed on too, so that the later reading
    // stops looking for options at the same place.
    if (ended || i == 0) {
      rest.push_back(argv[i]);
      continue;
    }
    if (argument == "--") ended = true;
    std::vector<std::string>* list = nullptr;
    std::string name;
    for (const auto& [option, into] :
         {std::pair{"--tests", &settings->testFolders}, {"--language", &settings->languages}}) {
      const size_t length = std::strlen(option);
      if (argument.compare(0, length, option) == 0 &&
          (argument.size() == length || argument[length] == '=')) {
        list = into;
        name = option;
      }
    }
    if (list == nullptr) {
      rest.push_back(argv[i]);
      continue;
    }
    // Longer than the option means a "=" follows it, and the value begins one character after
    // that.
    if (argument.size() > name.size()) {
      list->push_back(argument.substr(name.size() + 1));
    } else if (i + 1 < argc) {
      // The next argument is the value even when it begins with dashes, and the loop skips it.
      list->push_back(argv[++i]);
    } else {
      *lacking = true;
    }
  }
  return rest;
}

struct LoadedTest {
  std::string input;  // the file's name, for the solution's standard input
  std::optional<std::string> inputBytes;
  // Set only when the answer file was read whole.
  std::optional<std::string> answerBytes;
};

struct LoadedSet {
  GateTestSet set;
  // Index for index with set.tests.
  std::vector<LoadedTest> tests;
};

// The folder's tests as run takes them, each checked as run checks it, on
// up to `jobs` threads, since each check solves the test: a test that
// cannot be trusted is the jury's, and no submission is judged on it.
// False after saying why; *juryFault when a test is at fault.
bool LoadTestSet(const std::string& folder, int jobs, LoadedSet* loaded, Language language,
                 bool* juryFault) {
  std::vector<std::string> stems;
  // Leaves *juryFault as it was, by which the caller tells a folder that cannot be used from a
  // test that is wrong.
  if (!FolderTests(kTool, folder, language, &stems)) return false;
  loaded->set.folder = folder;
  loaded->set.tests = stems;
  struct Checked {
    LoadedTest test;
    std::string fault;
  };
  // Runs on several threads, so it only reads the stems and hands any fault back as text; keep
  // does the reporting.
  auto check = [&](int64_t index) {
    const std::string path =
        (std::filesystem::path(folder) / stems[static_cast<size_t>(index)]).string();
    Checked checked;
    LoadedTest& test = checked.test;
    test.input = path + ".in";
    std::string input, answer;
    const BoundedRead inputReading = ReadTestFile(test.input.c_str(), &input);
    const BoundedRead answerReading = ReadTestFile((path + ".ans").c_str(), &answer);
    if (answerReading == BoundedReadWhole) test.answerBytes = answer;
    const std::string why = JuryTestFault(TextView(input.data(), input.size()), test.answerBytes);
    // A file not read whole is named before anything the check found, since the check then worked
    // on incomplete bytes.
    checked.fault =
        inputReading != BoundedReadWhole    ? test.input + TestFileFault(inputReading)
        : answerReading != BoundedReadWhole ? path + ".ans" + TestFileFault(answerReading)
        : why.empty()                       ? std::string()
                                            : path + ": " + why;
    // Moved only now, because the check above read the bytes in place.
    test.inputBytes = std::move(input);
    return checked;
  };
  auto keep = [&](int64_t, Checked& checked) {
    if (!checked.fault.empty()) {
      Complain(kTool, Say(language, texts::kTheJurysTestIsWrong) +
                          checked.fault);
      *juryFault = true;
    }
    // Kept even with a fault, so that the tests stay in step with their names.
    loaded->tests.push_back(std::move(checked.test));
    // Goes on after a fault, so that one call names all the wrong tests of the set.
    return true;
  };
  RunJobsInOrder<Checked>(static_cast<int64_t>(stems.size()), jobs, check, keep);
  // The flag carries over from earlier sets, so after a wrong test even a set without one gives
  // false; the caller goes on loading whenever the flag is set.
  return !*juryFault;
}

// Flushed each time, so that a finished build shows while others are still under way.
void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Columns a UTF-8 text takes: one per character, as a terminal shows it.
size_t Columns(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Pads by columns, not bytes, so names outside ASCII still line up. A text already wider is never
// cut.
std::string Padded(std::string text, size_t width) {
  const size_t columns = Columns(text);
  if (columns < width) text.append(width - columns, ' ');
  return text;
}

// The package's limits as a judging system sets them; the run itself may
// go on to the cutoff, so that the margins can be told.
SolutionLimits RunLimits(const Settings& settings, int64_t cpuMilliseconds) {
  SolutionLimits limits;
  limits.cpuMilliseconds = cpuMilliseconds;
  // Real time needs its own bound, or a solution that waits without using the CPU would never end.
  // A cutoff of 2000 ms gives 5000 ms.
  limits.wallMilliseconds = 2 * cpuMilliseconds + 1000;
  // MiB to bytes; the largest value the option takes, 65536, gives 2^36, well within 64 bits.
  limits.memoryBytes = settings.memoryLimit << 20;
  limits.outputBytes = int64_t{64} << 20;
  return limits;
}

struct TestRun {
  bool ran = false;
  // Kept beside the run because Judged needs the limits it ran under.
  SolutionRequest request;
  SolutionRun run;
  // Not empty when there was no working folder or the process did not start. That says nothing
  // about the submission, so the work loop looks at it before judging.
  std::string notStarted;
};

// On any thread: only the solution runs here.
TestRun RunOnTest(const std::vector<std::string>& command, const LoadedTest& test,
                  const Settings& settings, int64_t cutoff, ScratchFolder& scratch,
                  Language language) {
  TestRun result;
  // One for each run, held until the run is over, so that solutions running at once do not share
  // it.
  const WorkingFolder working(scratch);
  if (working.path().empty()) {
    result.notStarted = Say(language, texts::kNoWorkingFolderCanBe);
    return result;
  }
  // Set before the process is started, so it is true even for one that did not start; notStarted
  // tells the two apart.
  result.ran = true;
  result.request.command = command;
  result.request.inputFile = test.input;
  result.request.workingDirectory = working.path();
  result.request.limits = RunLimits(settings, cutoff);
  result.run = RunSolution(result.request);
  if (result.run.end == SolutionNotStarted) result.notStarted = result.run.startFailure;
  return result;
}

// On any thread, as run judges its tests.
GateCell Judged(const TestRun& result, const LoadedTest& test, const Settings& settings,
                Language language) {
  GateCell cell;
  if (!result.ran) return cell;
  const SolutionRun& run = result.run;
  cell.ran = true;
  cell.cpuMilliseconds = run.cpuMilliseconds;
  CheckFiles files;
  files.names[0] = test.input;
  files.names[1] = "output";
  // The input's name ends in ".in", as LoadTestSet made it, so dropping three characters gives the
  // stem: "01.in" becomes "01.ans".
  files.names[2] = test.input.substr(0, test.input.size() - 3) + ".ans";
  files.contents[0] = test.inputBytes;
  files.contents[2] = test.answerBytes;
  // Judged first under the limits of the run, which reach to the cutoff; the package's own limit
  // is applied below. With a limit of 1000 ms a right answer after 1500 ms thus becomes TLE, while
  // one after exactly 1000 ms keeps its verdict.
  cell.verdict =
      JudgeSolutionRun(run, result.request.limits, std::move(files), language).verdict;
  // The wall limit counts as well: a solution that waits is stopped with little CPU time used and
  // must still get TLE.
  cell.cutOff = run.end == SolutionCpuLimit || run.end == SolutionWallLimit;
  // Past the package's limit a judging system would have stopped it,
  // whatever it did after.
  if (cell.cutOff || run.cpuMilliseconds > settings.timeLimit) cell.verdict = VerdictTimeLimit;
  return cell;
}

// The time stands beside each verdict, as in "TLE 2200"; "-" is a test not run, because the build
// failed or the submission was already caught.
std::string CellText(const GateCell& cell) {
  if (!cell.ran) return "-";
  return std::string(VerdictName(cell.verdict)) + " " + std::to_string(cell.cpuMilliseconds);
}

// Tests down, submissions across by their number, and the first test that
// fails each one under its column.
std::string TableText(const std::vector<GateSubmission>& submissions, const GateTestSet& set,
                      Language language) {
  const std::string heading = Say(language, texts::kTestHeading);
  const std::string first = Say(language, texts::kFirst);
  // Widths are settled over the whole table before a line is made, since all lines share them.
  size_t nameWidth = std::max(Columns(heading), Columns(first));
  for (const std::string& test : set.tests) nameWidth = std::max(nameWidth, Columns(Shown(test)));
  // At least as wide as the highest number in the heading: twelve submissions need two columns.
  size_t cellWidth = std::to_string(submissions.size()).size();
  for (const auto& row : set.cells)
    for (const GateCell& cell : row) cellWidth = std::max(cellWidth, CellText(cell).size());
  // The last row puts test names where the others have verdicts, so their width counts too.
  for (const std::string& test : set.tests) cellWidth = std::max(cellWidth, Columns(Shown(test)));
  auto line = [&](const std::string& name, auto cellOf) {
    std::string text = Padded(name, nameWidth);
    // The last column is padded like the others, and the blanks this leaves at the end of the line
    // are then taken off.
    for (size_t s = 0; s < submissions.size(); ++s) text += "  " + Padded(cellOf(s), cellWidth);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };
  // The same numbers, from 1, that the build report printed beside the names.
  std::string text = line(heading, [](size_t s) { return std::to_string(s + 1); });
  for (size_t t = 0; t < set.tests.size(); ++t)
    text += line(Shown(set.tests[t]), [&](size_t s) { return CellText(set.cells[s][t]); });
  text += line(first, [&](size_t s) {
    const int failing = FirstFailing(set, s);
    return failing < 0 ? std::string("-") : Shown(set.tests[static_cast<size_t>(failing)]);
  });
  return text;
}

// Rounded to a whole number for showing only: 333.4 reads "333". Whether a margin holds was
// decided by FindTimes and not from these figures.
std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Tells per rule whether both margins hold, with one warning for each thing that breaks them. It
// adds to *warnings and does not reset it, so the caller sets the start.
std::string TimeText(const std::vector<GateSubmission>& submissions,
                     const std::vector<GateTestSet>& sets, const TimeFindings& times,
                     int64_t limit, Language language, int64_t* warnings) {
  std::string text = Say(language, texts::kTimeLimit) + std::to_string(limit) +
                     Say(language, texts::kMsSemicolon);
  // Without an accepted run the indexes of the slowest one are still zero and name no run, so they
  // must not be used.
  if (!times.anyAccepted) {
    text += Say(language, texts::kNoAcceptedRun);
  } else {
    text += Say(language, texts::kSlowestAccepted) +
            std::to_string(times.slowestAccepted) + Say(language, texts::kMsOpenBracket) +
            Shown(submissions[times.slowestSubmission].name) + ", " +
            Shown(sets[times.slowestSet].folder) +
            "/" + Shown(sets[times.slowestSet].tests[times.slowestTest]) + ")\n";
  }
  // With no submission in time_limit_exceeded/ the upper margin cannot be tested. The text says
  // so, and since tleShort is then empty, the rule depends on the accepted ones alone.
  bool anyTle = false;
  for (const GateSubmission& submission : submissions)
    anyTle = anyTle || submission.expected == ExpectTimeLimit;
  for (int r = 0; r < 2; ++r) {
    const TimeRule& rule = kTimeRules[r];
    const bool holds = times.acceptedHolds[r] && times.tleShort[r].empty();
    // The figures are the edges for this limit: 1000 ms with a multiplier of 2 asks the accepted
    // ones to stay within 500 ms.
    text += "  " + std::string(rule.name) + " (" + rule.settings + "): " +
            (holds ? Say(language, texts::kHolds) : Say(language, texts::kDoesNOTHold)) +
            Say(language, texts::kAcceptedOnesWithin) +
            Figure(static_cast<double>(limit) / rule.acceptedMultiplier) +
            Say(language, texts::kMsAfterNumber) +
            (anyTle ? std::string(Say(language, texts::kTLEOnesPast)) +
                          Figure(static_cast<double>(limit) * rule.tleMargin) +
                          Say(language, texts::kMsAfterNumber)
                    : std::string(Say(language, texts::kNoTLESubmission))) +
            "\n";
    if (!times.acceptedHolds[r]) {
      ++*warnings;
      text += Say(language, texts::kWarning) + std::string(rule.name) +
              Say(language, texts::kTheSlowestAcceptedRun) +
              std::to_string(times.slowestAccepted) + Say(language, texts::kMsX) +
              Figure(rule.acceptedMultiplier) + Say(language, texts::kIsOverTheLimitOf) +
              std::to_string(limit) + Say(language, texts::kMsLineEnd);
    }
    // Counted per rule, so a submission short of both margins gives two warnings.
    for (size_t s : times.tleShort[r]) {
      ++*warnings;
      text += Say(language, texts::kWarning) + std::string(rule.name) + ": " +
              Shown(submissions[s].name) +
              Say(language, texts::kRunsPast) +
              Figure(static_cast<double>(limit) * rule.tleMargin) +
              Say(language, texts::kMsOnNoTest);
    }
  }
  return text;
}

// Returns the status, so that a caller can refuse and leave in one statement.
int Refuse(const std::string& why, Language language) {
  Complain(kTool, why);
  WriteErrorLine(std::string(Say(language, texts::kHelp)) + kTool + " --help)");
  return kStatusUsage;
}

}  // namespace

// Returns 0 when the outcomes agree with their folders, kStatusContradiction when some do not,
// kStatusJuryFault when a test is wrong, and kStatusUsage when something kept the judgement from
// being made. When ProceedWith ends the command, its status is returned.
int JudgeSubmissions(int argc, char** argv, Language language) {
  Settings settings;
  bool lacking = false;
  std::vector<char*> rest = TakeRepeated(argc, argv, &settings, &lacking);
  const char* ignoredText = nullptr;
  // --tests and --language are listed for the help text; TakeRepeated has already taken their
  // values out, so ignoredText is never read.
  const std::vector<ToolOption> options = {
      {"--tests", "DIR", texts::kSubmissionsTestsHelp, 0, 0,
       nullptr, &ignoredText},
      {"--cc", "CMD", texts::kSubmissionsCcHelp,
       0, 0, nullptr, &settings.cc},
      {"--cxx", "CMD",
       texts::kSubmissionsCxxHelp,
       0, 0, nullptr, &settings.cxx},
      {"--python", "CMD", texts::kSubmissionsPythonHelp, 0, 0, nullptr,
       &settings.python},
      {"--language", "EXT=CMD", texts::kSubmissionsLanguageHelp, 0, 0,
       nullptr, &ignoredText},
      {"--min-failing", "K", texts::kSubmissionsMinFailingHelp,
       1, 1000000, &settings.fewestFailing},
      {"--stop-when-caught", nullptr,
       texts::kSubmissionsStopWhenCaughtHelp, 0, 0, nullptr, nullptr,
       &settings.stopWhenCaught},
      {"--jobs", "N", texts::kJudgeJobsHelp, 1, 256,
       &settings.jobs},
      {"--time-limit", "MS",
       texts::kSubmissionsTimeLimitHelp,
       1, 600000, &settings.timeLimit},
      {"--memory-limit", "MIB",
       texts::kSubmissionsMemoryLimitHelp,
       1, 65536, &settings.memoryLimit},
  };
  const ToolSyntax syntax = {kTool, texts::kSubmissionsArguments, texts::kSubmissionsPurpose, 1, 1};
  ParsedCommandLine parsed =
      ParseCommandLine(syntax, options, static_cast<int>(rest.size()), rest.data());
  int status = 0;
  if (!ProceedWith(syntax, parsed, &status)) return status;
  // Asked only after ProceedWith, so that a command line it already ends is answered there.
  if (lacking) return Refuse(Say(language, texts::kTestsOrLanguageLacksIts), language);
  if (settings.testFolders.empty())
    return Refuse(Say(language, texts::kTestsDIRECTORYIsWanted), language);

  GateLanguages languages = DefaultLanguages();
  // For C and C++ the option replaces the build, for Python the run, since Python has no build.
  // The run of C and C++ stays {program}, so a command given with --cc or --cxx must itself put
  // its result there.
  for (const auto& [text, into] : {std::pair{settings.cc, &languages.c.build},
                                   {settings.cxx, &languages.cxx.build},
                                   {settings.python, &languages.python.run}}) {
    if (text == nullptr) continue;
    *into = SplitCommand(text);
    // A text of blanks alone gives no words. An empty build would pass for a language whose source
    // is run as it is, so it is refused.
    if (into->empty())
      return Refuse(Say(language, texts::kAnEmptyCommand), language);
  }
  for (const std::string& text : settings.languages) {
    LanguageCommands other;
    if (!ParseLanguage(text, &other))
      return Refuse("--language " + text +
                        Say(language, texts::kEXTENSIONCOMMANDWasExpected),
                    language);
    // Must be done before the submissions are found: they keep pointers into this list, and adding
    // to it later could move its elements.
    languages.others.push_back(std::move(other));
  }

  const std::string folder = parsed.arguments[0];
  const SubmissionsFound found = FindSubmissions(folder, languages, language);
  // Looked at before the submissions, which may be incomplete when a folder could not be read.
  if (!found.error.empty()) {
    Complain(kTool, folder + Say(language, texts::kTheFolderCannotBeRead) +
                        found.error + ")");
    return kStatusUsage;
  }
  if (found.submissions.empty()) {
    Complain(kTool, folder + Say(language, texts::kNoSubmissionInAcceptedWrong));
    return kStatusUsage;
  }
  const int jobs = static_cast<int>(settings.jobs);
  std::vector<LoadedSet> sets(settings.testFolders.size());
  bool juryFault = false;
  // The sets load one after another, each on up to jobs threads. A folder that cannot be used ends
  // the command at once unless a wrong test was already found, whose status then wins.
  for (size_t k = 0; k < sets.size(); ++k)
    if (!LoadTestSet(settings.testFolders[k], jobs, &sets[k], language, &juryFault) &&
        !juryFault)
      return kStatusUsage;
  // Every wrong test is named first; no verdict on any set would hold.
  if (juryFault) return kStatusJuryFault;
  // Must outlive the builds and the runs, because the build folders lie in it and each run takes
  // its working folder from it.
  ScratchFolder scratch("diepath-judge");
  if (scratch.path().empty()) {
    Complain(kTool, Say(language, texts::kNoScratchFolderCanBe) +
                        SystemReason());
    return kStatusUsage;
  }

  for (const std::string& skipped : found.skipped)
    Print(Say(language, texts::kSkipped) + Shown(skipped) + "\n");
  std::vector<GateSubmission> submissions;
  std::vector<BuiltSubmission> builds;
  if (jobs > 1) StartKeepersAsThisProgram();
  auto build = [&](int64_t s) {
    // A folder for each submission, so that accepted/x.cc and wrong_answer/x.cc do not meet.
    const std::string into = scratch.FreshName("build");
    std::error_code error;
    std::filesystem::create_directory(into, error);
    BuiltSubmission built;
    // A folder that cannot be made is told as this submission's failure, and the others are still
    // built.
    if (error)
      built.failure = Say(language, texts::kNoFolderForTheBuild);
    else
      built = BuildSubmission(found.submissions[static_cast<size_t>(s)], into, folder, language);
    return built;
  };
  // Appends to submissions and builds, which must keep the indexes of found.submissions: the jobs
  // below use one index for all of them.
  auto report = [&](int64_t index, BuiltSubmission& built) {
    const size_t s = static_cast<size_t>(index);
    const Submission& submission = found.submissions[s];
    std::string line = std::to_string(s + 1) + "  " + Shown(submission.name);
    if (!built.buildCommand.empty())
      line += "\n   " + std::string(Say(language, texts::kBuildColon)) +
              Shown(JoinedCommand(built.buildCommand)) +
              (built.built ? " (" + std::to_string(built.buildMilliseconds) +
                                 Say(language, texts::kMsCloseBracket)
                           : std::string());
    if (built.built)
      line += "\n   " + std::string(Say(language, texts::kRunColon)) +
              Shown(JoinedCommand(built.runCommand));
    else
      line += "\n   " + std::string(Say(language, texts::kNOTBUILT)) +
              Shown(built.failure);
    for (const std::string& message : built.messages) line += "\n     " + message;
    Print(line + "\n");
    // A failed build is recorded and not fatal: the submission runs on nothing, and Contradictions
    // reports it as not built.
    submissions.push_back({submission.name, submission.expected, built.built});
    builds.push_back(std::move(built));
    return true;
  };
  RunJobsInOrder<BuiltSubmission>(static_cast<int64_t>(found.submissions.size()), jobs, build,
                                  report);

  // A job is one submission on one set, its tests in their order, so that
  // when it is caught never depends on other runs; without stopping there
  // it is one test, so that one slow submission spreads over every job.
  // Many jobs run at once; the slow ones, of time_limit_exceeded/, start
  // first, so that the last to end is not one of them.
  struct Job {
    // Indexes into sets and submissions, and the tests from firstTest up to but not including
    // endTest.
    size_t set, submission, firstTest, endTest;
  };
  std::vector<Job> jobList;
  // Two passes, the slow submissions first. Three submissions, one of them slow, on two sets of
  // four tests give 24 jobs with the slow 8 in front, or 6 jobs with 2 in front when stopping once
  // caught.
  for (bool slow : {true, false})
    for (size_t s = 0; s < submissions.size(); ++s)
      if ((submissions[s].expected == ExpectTimeLimit) == slow)
        for (size_t k = 0; k < sets.size(); ++k) {
          const size_t count = sets[k].tests.size();
          if (settings.stopWhenCaught)
            jobList.push_back({k, s, 0, count});
          else
            for (size_t t = 0; t < count; ++t) jobList.push_back({k, s, t, t + 1});
        }
  const int64_t fullCutoff = RunCutoffMilliseconds(settings.timeLimit);
  // A TLE submission once past every margin need not show it again: later
  // runs stop just past the limit, which still tells TLE from the rest, and
  // every cell past the margins ran to the full cutoff.
  std::unique_ptr<std::atomic<bool>[]> pastMargins(new std::atomic<bool>[submissions.size()]);
  // One flag for each submission, shared by the workers and only ever turned from false to true. A
  // worker that still reads false merely lets one more run go to the full cutoff.
  for (size_t s = 0; s < submissions.size(); ++s) pastMargins[s] = false;
  struct Row {
    // As long as the set has tests, though only those of the job are filled.
    std::vector<GateCell> cells;
    std::string notStarted;
  };
  auto work = [&](int64_t index) {
    const Job& job = jobList[static_cast<size_t>(index)];
    const LoadedSet& loaded = sets[job.set];
    // A row of its own, so that Caught can be asked on a worker's thread without touching the
    // shared sets, which take writes.
    GateTestSet row;  // the one submission's, for Caught
    row.folder = loaded.set.folder;
    row.tests = loaded.set.tests;
    row.cells.assign(1, std::vector<GateCell>(loaded.tests.size()));
    Row result;
    // A submission not built leaves the loop at once, and its cells stay as not run.
    for (size_t t = job.firstTest; t < job.endTest && submissions[job.submission].built; ++t) {
      // Asked before each test, so the one that completes the catch is the last to run: with two
      // failures asked, "WA ok WA ok" stops after the third. Only this set's cells count, so each
      // set has to catch the submission by itself.
      if (settings.stopWhenCaught &&
          Caught(submissions[job.submission], row, 0, settings.fewestFailing))
        break;
      // Read once and kept, since another worker may turn the flag during the run, and the cell
      // must be treated by the cutoff it really had.
      const bool full = !pastMargins[job.submission];
      // With a limit of 1000 ms the short cutoff is 1100 ms, so a run stopped there is still over
      // the limit and gets TLE.
      const TestRun run = RunOnTest(builds[job.submission].runCommand, loaded.tests[t], settings,
                                    full ? fullCutoff : settings.timeLimit + 100, scratch,
                                    language);
      if (!run.notStarted.empty()) {
        result.notStarted = run.notStarted;
        break;
      }
      GateCell cell = Judged(run, loaded.tests[t], settings, language);
      // Being stopped at the short cutoff proves only that the limit was passed, not the margins,
      // so the mark must not stand. The run that turned the flag carries that proof already.
      if (!full) cell.cutOff = false;
      if (cell.cutOff) pastMargins[job.submission] = true;
      row.cells[0][t] = cell;
    }
    result.cells = std::move(row.cells[0]);
    return result;
  };
  std::string notStarted;
  Progress progress(kTool, static_cast<int64_t>(jobList.size()));
  auto take = [&](int64_t index, Row& row) {
    // Counted in jobs, each a single test, or a whole set when stopping once caught.
    progress.Show(index + 1);
    const Job& job = jobList[static_cast<size_t>(index)];
    // Nothing is stored for a run that could not be started, and the whole judgement is given up
    // below.
    if (!row.notStarted.empty()) {
      notStarted = submissions[job.submission].name + ": " + row.notStarted;
      return false;
    }
    // Only the job's own tests are copied: other jobs fill the rest of this same row, and copying
    // all of it would blank what they stored.
    for (size_t t = job.firstTest; t < job.endTest; ++t)
      sets[job.set].set.cells[job.submission][t] = row.cells[t];
    return true;
  };
  // The cells must exist before the first job ends, since take writes them by index. One never
  // written stays as not run.
  for (LoadedSet& loaded : sets)
    loaded.set.cells.assign(submissions.size(), std::vector<GateCell>(loaded.tests.size()));
  RunJobsInOrder<Row>(static_cast<int64_t>(jobList.size()), jobs, work, take);
  progress.Finish();
  // Comes before any table, which would have gaps where the jobs had not run.
  if (!notStarted.empty()) {
    Complain(kTool, Say(language, texts::kASubmissionDidNotStart) +
                        notStarted);
    return kStatusUsage;
  }

  // In the order of the --tests options, and the same list goes to FindTimes and TimeText, so that
  // the set's index found by the one is right in the other.
  std::vector<GateTestSet> results;
  for (const LoadedSet& loaded : sets) results.push_back(loaded.set);
  for (const GateTestSet& set : results) {
    Print("\n" + std::string(Say(language, texts::kTestsBeforeList)) + Shown(set.folder) +
          " (" + std::to_string(set.tests.size()) + ")\n" + TableText(submissions, set, language));
    // The tests after a catch were not run and would look as if no submission failed on them, so
    // the weak spots cannot be told here.
    if (settings.stopWhenCaught) {
      Print(Say(language, texts::kWithStopWhenCaughtThe));
      continue;
    }
    std::string weak;
    for (size_t t : TestsFailingNone(submissions, set)) weak += " " + Shown(set.tests[t]);
    if (!weak.empty())
      Print(Say(language, texts::kNoWrongSubmissionFailsOn) +
            weak + "\n");
    // If such a test were dropped from the set, nothing in it would catch that submission any
    // more.
    for (const SingleCatch& caught : CaughtByOneTest(submissions, set))
      Print(Shown(submissions[caught.submission].name) +
            Say(language, texts::kFailsOnlyTest) +
            Shown(set.tests[caught.test]) + "\n");
  }
  int64_t warnings = 0;
  // Taken over all sets together, unlike the tables, as one time limit serves them all.
  const TimeFindings times = FindTimes(submissions, results, settings.timeLimit);
  Print("\n" + TimeText(submissions, results, times, settings.timeLimit, language, &warnings));

  GateRules rules;
  rules.timeLimitMilliseconds = settings.timeLimit;
  rules.fewestFailing = settings.fewestFailing;
  const std::vector<Contradiction> contradictions =
      Contradictions(submissions, results, rules, language);
  for (const Contradiction& contradiction : contradictions)
    Print(Say(language, texts::kCONTRADICTION) +
          Shown(submissions[contradiction.submission].name) + ": " + Shown(contradiction.why) +
          "\n");
  // Counts after a word, so that no plural has to agree with them.
  Print(Say(language, texts::kSubmissions) + std::to_string(submissions.size()) +
        Say(language, texts::kTestSets) + std::to_string(results.size()) +
        Say(language, texts::kContradictions) +
        std::to_string(contradictions.size()) +
        Say(language, texts::kWarnings) + std::to_string(warnings) +
        (contradictions.empty() ? Say(language, texts::kEveryOutcomeAgreesWithIts)
                                : Say(language, texts::kSomeOutcomeContradictsItsSubmissions)));
  // Warnings about the time margins leave the status alone; only a contradiction changes it.
  return contradictions.empty() ? 0 : kStatusContradiction;
}
