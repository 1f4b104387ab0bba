// judge run --tests DIRECTORY [LIMITS] -- SOLUTION [ARGUMENT...]
// judge stress [--count N] [--seed S] [BOARD] [--into DIRECTORY] [LIMITS]
//     -- SOLUTION [ARGUMENT...]
// A solution run as a judging system runs it, under limits, on a test set or
// on random tests until one fails, each output judged by the checker itself.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "framework/reading_rules.h"
#include "problem_limits.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/case_generator.h"
#include "tools/jury_kit/case_kind_names.h"
#include "tools/jury_kit/command_line.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/solution_runs/failing_test_shrinker.h"
#include "tools/solution_runs/jobs_in_order.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/jury_test_check.h"
#include "tools/explanation/path_picture.h"
#include "tools/jury_kit/progress.h"
#include "tools/solution_runs/working_folder.h"
#include "tools/solution_runs/solution_judgement.h"
#include "tools/solution_runs/solution_process.h"
#include "tools/solution_runs/stress_source.h"
#include "tools/submission_gate/submissions_mode.h"
#include "tools/jury_kit/test_file.h"
#include "tools/solution_runs/test_folder.h"
#include "tools/jury_kit/tool_file.h"
#include "tools/jury_kit/limit_texts.h"
#include "tools/jury_kit/tool_texts.h"
#include "util/standard_descriptors.h"

namespace {

constexpr int kStatusNotAccepted = 1;
// A test of the set, not the solution, is at fault: no verdict on it holds.
constexpr int kStatusJuryFault = 3;
constexpr int64_t kMostStressTests = 1000000;
constexpr int64_t kMostJobs = 256;
// Enough for every wrong solution of the package, and a bound on the time a
// slow one takes.
constexpr int64_t kShrinkAttempts = 300;

const char kTool[] = "diepath-judge";

// The user's, for every message and report; the help stays as every tool's.
Language language = LanguageEnglish;

// The problem's own limits by default, as the packages give them.
struct Limits {
  int64_t cpu = PROBLEM_TIME_LIMIT_MS;
  int64_t wall = 0;  // 0: from the CPU limit
  int64_t memory = PROBLEM_MEMORY_LIMIT_MIB;
  int64_t output = 64;
  int64_t jobs = 1;

  SolutionLimits InBytes() const {
    SolutionLimits limits;
    limits.cpuMilliseconds = cpu;
    limits.wallMilliseconds = wall != 0 ? wall : 2 * cpu + 1000;
    limits.memoryBytes = memory << 20;
    limits.outputBytes = output << 20;
    return limits;
  }
};

std::vector<ToolOption> LimitOptions(Limits* limits) {
  return {
      {"--time-limit", "MS",
       texts::kJudgeTimeLimitHelp,
       1, 600000, &limits->cpu},
      {"--wall-limit", "MS", texts::kJudgeWallLimitHelp, 1,
       1200000, &limits->wall},
      {"--memory-limit", "MIB",
       texts::kJudgeMemoryLimitHelp,
       1, 65536, &limits->memory},
      {"--output-limit", "MIB", texts::kJudgeOutputLimitHelp, 1, 4096,
       &limits->output},
      {"--jobs", "N", texts::kJudgeJobsHelp, 1, kMostJobs,
       &limits->jobs},
  };
}

// False after saying so when the scratch folder could not be made.
bool Made(const ScratchFolder& scratch, const std::string& tool) {
  if (!scratch.path().empty()) return true;
  Complain(tool.c_str(),
           Say(language, texts::kNoScratchFolderCanBe) +
               SystemReason());
  return false;
}

struct TestRun {
  SolutionRun run;
  Judgement judgement;
};

// A program of the solution's or the jury's, run in a working folder of its
// own that goes with the run. Any thread may call it.
SolutionRun RunInFolder(const std::vector<std::string>& command, const std::string& inputFile,
                        const SolutionLimits& limits, ScratchFolder& scratch) {
  const WorkingFolder working(scratch);
  if (working.path().empty()) {
    SolutionRun run;
    run.startFailure =
        Say(language, texts::kNoWorkingFolderCanBe) +
        SystemReason();
    return run;
  }
  SolutionRequest request;
  request.command = command;
  request.inputFile = inputFile;
  request.workingDirectory = working.path();
  request.limits = limits;
  return RunSolution(request);
}

// A test of the judge's own into its scratch folder, where nothing is to be
// kept; false after saying why.
bool WriteScratchFile(const std::string& name, const std::string& contents) {
  const ToolFiles none;
  return WriteToolFile(kTool, name, contents, none);
}

// The solution on one test; inputName and answerName are what the checker
// is told, the input is read from inputFile. Any thread may call it.
TestRun RunOnTest(const std::vector<std::string>& command, const SolutionLimits& limits,
                  ScratchFolder& scratch, const std::string& inputFile,
                  const std::string& inputName, const std::string& outputName,
                  const std::string& answerName, std::optional<std::string> answer) {
  TestRun result;
  result.run = RunInFolder(command, inputFile, limits, scratch);
  CheckFiles files;
  files.names[0] = inputName;
  files.names[1] = outputName;
  files.names[2] = answerName;
  std::string input;
  // Bounded as every tool reads a test: past the bound the checker finds no
  // file, and fails as on a missing one.
  if (ReadTestFile(inputFile.c_str(), &input) == BoundedReadWhole)
    files.contents[0] = std::move(input);
  files.contents[2] = std::move(answer);
  result.judgement = JudgeSolutionRun(result.run, limits, std::move(files), language);
  return result;
}

// The columns a UTF-8 text takes on a terminal: one a character, so that a
// Russian heading or test name lines up with the rest.
size_t Columns(const std::string& text) {
  size_t columns = 0;
  for (char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

std::string Padded(std::string text, size_t width) {
  const size_t columns = Columns(text);
  if (columns < width) text.append(width - columns, ' ');
  return text;
}

std::string RightAligned(const std::string& text, size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// "ok 28, WA 2": the verdicts met so far, in the table's order.
std::string VerdictCounts(const int64_t (&counts)[kSolutionVerdictCount]) {
  std::string text;
  for (int v = 0; v < kSolutionVerdictCount; ++v) {
    if (counts[v] == 0) continue;
    text += (text.empty() ? "" : ", ") + std::string(VerdictName(static_cast<SolutionVerdict>(v))) +
            " " + std::to_string(counts[v]);
  }
  return text;
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

bool NotStarted(const TestRun& test, const std::string& tool) {
  if (test.run.end != SolutionNotStarted) return false;
  Complain(tool.c_str(), Say(language, texts::kTheSolutionDidNotStart) +
                             test.run.startFailure);
  return true;
}

// Threads that make or check the tests ahead of the runs: as many as the
// jobs, and no fewer than the cores beside one solution, up to six, since a
// draw of the set's kinds costs several runs.
int Preparers(int jobs) {
  const int spare = static_cast<int>(std::thread::hardware_concurrency()) - 1;
  return std::max(jobs, std::clamp(spare, 1, 6));
}

int RunOnTests(const std::string& tool, const char* directory,
               const std::vector<std::string>& command, const SolutionLimits& limits,
               int jobs) {
  std::vector<std::string> stems;
  if (!FolderTests(tool.c_str(), directory, language, &stems)) return kStatusUsage;
  ScratchFolder scratch("diepath-judge");
  if (!Made(scratch, tool)) return kStatusUsage;

  size_t width = 4;
  for (const std::string& stem : stems) width = std::max(width, Columns(Shown(stem)));
  Print(Padded(Say(language, texts::kTestHeading), width) +
        Say(language, texts::kVerdictCPUMsWallMs));
  int64_t counts[kSolutionVerdictCount] = {};
  Progress progress(tool.c_str(), static_cast<int64_t>(stems.size()));
  bool started = true;
  // A test that is the jury's fault is not run, and is no failure to start.
  struct Row {
    TestRun test;
    bool ran = false;
    // From its check to its run.
    std::string stem;
    std::optional<std::string> answer;
    std::string fault;
  };
  // Read and checked by the validator's rules and the exact solver ahead of
  // the runs, on threads of their own, so that no solution waits for that.
  const std::function<Row(int64_t)> checkTest = [&](int64_t item) {
    const std::string& name = stems[static_cast<size_t>(item)];
    const std::string stem = (std::filesystem::path(directory) / name).string();
    Row row;
    row.stem = stem;
    std::string bytes;
    const BoundedRead answerReading = ReadTestFile((stem + ".ans").c_str(), &bytes);
    if (answerReading == BoundedReadWhole) row.answer = std::move(bytes);
    std::string input;
    const BoundedRead inputReading = ReadTestFile((stem + ".in").c_str(), &input);
    row.fault =
        inputReading != BoundedReadWhole    ? name + ".in" + TestFileFault(inputReading)
        : answerReading != BoundedReadWhole ? name + ".ans" + TestFileFault(answerReading)
                                            : JuryTestFault(TextView(input.data(), input.size()), row.answer);
    return row;
  };
  const std::function<void(Row&)> runTest = [&](Row& row) {
    TestRun& test = row.test;
    if (!row.fault.empty()) {
      test.judgement.verdict = VerdictCheckerFailure;
      test.judgement.reason = Say(language, texts::kTheJurysTestIsWrongNotRun) + row.fault;
    } else {
      test = RunOnTest(command, limits, scratch, row.stem + ".in", row.stem + ".in", row.stem + ".out",
                       row.stem + ".ans", std::move(row.answer));
      row.ran = true;
    }
  };
  const std::function<bool(int64_t, Row&)> show = [&](int64_t item, Row& row) {
    const TestRun& test = row.test;
    if (row.ran && NotStarted(test, tool)) return started = false;
    ++counts[static_cast<int>(test.judgement.verdict)];
    progress.Finish();
    Print(Padded(Shown(stems[static_cast<size_t>(item)]), width) + "  " + Padded(VerdictName(test.judgement.verdict), 7) +
          "  " + RightAligned(std::to_string(test.run.cpuMilliseconds), 6) + "  " +
          RightAligned(std::to_string(test.run.wallMilliseconds), 8) + "  " +
          RightAligned(std::to_string(test.run.peakMemoryBytes >> 10), 11) + "  " +
          test.judgement.reason + "\n");
    progress.Show(item + 1, VerdictCounts(counts));
    return true;
  };
  // Forked keepers would share a judge whose threads are busy.
  StartKeepersAsThisProgram();
  RunPreparedJobsInOrder<Row>(static_cast<int64_t>(stems.size()), jobs, Preparers(jobs), checkTest,
                              runTest, show);
  if (!started) return kStatusUsage;
  progress.Finish();
  const bool allAccepted =
      counts[static_cast<int>(VerdictOk)] == static_cast<int64_t>(stems.size());
  const bool juryAtFault = counts[static_cast<int>(VerdictCheckerFailure)] != 0;
  Print(Say(language, texts::kInAll) + std::to_string(stems.size()) +
        Say(language, texts::kTestsColon) + VerdictCounts(counts) +
        (allAccepted ? Say(language, texts::kAllAccepted)
         : juryAtFault
             ? Say(language, texts::kFAILIsTheJurysFault)
             : Say(language, texts::kNotAllAccepted)));
  if (juryAtFault) return kStatusJuryFault;
  return allAccepted ? 0 : kStatusNotAccepted;
}

struct StressSettings {
  int64_t count = 200;
  StressSource source;
  const char* into = nullptr;
  int64_t shrinkTries = kShrinkAttempts;  // 0: the test is kept as drawn
  // Then a smaller test is kept only if it fails for the same reason too.
  bool keepReason = false;
};

// What a failure's reason is: the checker's finding on a judged output, the
// way the run ended otherwise.
int32_t ReasonOf(const Judgement& judgement, const SolutionRun& run) {
  return judgement.checked ? 1000 + static_cast<int32_t>(judgement.explained.analysis.finding)
                           : static_cast<int32_t>(run.end);
}

// A jury's generator or model, run as a solution is, on input's bytes.
SolutionRun RunJuryProgram(const std::vector<std::string>& command, const std::string& input,
                           const SolutionLimits& limits, ScratchFolder& scratch) {
  const std::string inputFile = scratch.FreshName("jury") + ".in";
  SolutionRun run;
  if (!WriteScratchFile(inputFile, input)) {
    run.startFailure = inputFile + Say(language, texts::kCannotBeWritten);
    return run;
  }
  run = RunInFolder(command, inputFile, limits, scratch);
  std::error_code ignored;
  std::filesystem::remove(inputFile, ignored);
  return run;
}

// A folder of its own, made new in the current one: stress-SEED-INDEX, or
// with a number after it when that is taken; empty if none can be made.
std::string MadeFreshFolder(int64_t seed, int64_t index) {
  const std::string base = "stress-" + std::to_string(seed) + "-" + std::to_string(index);
  std::string name = base;
  for (int k = 2; k < 1000; ++k) {
    std::error_code error;
    if (std::filesystem::create_directory(name, error)) return name;
    if (error) return std::string();
    name = base + "-" + std::to_string(k);
  }
  return std::string();
}

std::string AlreadyThere() {
  return Say(language, texts::kAlreadyThereStressWritesOnly);
}

// A failing test's folder is always made new: one already there, a failing
// test kept before or anything else, is never written over.
bool MadeNew(const std::string& tool, const std::string& folder) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(folder).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (!error && std::filesystem::create_directory(folder, error)) return true;
  Complain(tool.c_str(), folder + (error ? Say(language, texts::kTheFolderCannotBeMade) +
                                               error.message() + ")"
                                         : AlreadyThere()));
  return false;
}

struct FailingTest {
  DieCase test;
  DiePath solution;
  TestRun result;
};

// The solution on a drawn test, judged against the solver's length.
TestRun RunOnDrawnTest(const std::vector<std::string>& command, const SolutionLimits& limits,
                       ScratchFolder& scratch, const DieCase& test, const DiePath& solution) {
  const std::string inputFile = scratch.FreshName("test") + ".in";
  if (!WriteScratchFile(inputFile, FormatCaseInput(test))) {
    TestRun failed;
    failed.run.startFailure = inputFile + Say(language, texts::kTheTestCannotBeWritten);
    return failed;
  }
  TestRun result = RunOnTest(command, limits, scratch, inputFile, "input.txt", "output.txt",
                             "answer.txt", FormatAnswer(solution.length));
  std::error_code ignored;
  std::filesystem::remove(inputFile, ignored);
  return result;
}

int WriteFailingTest(const std::string& tool, const std::string& folder,
                     const FailingTest& failing) {
  const Judgement& judgement = failing.result.judgement;
  const CheckFiles files = HeldCheckFiles(FormatCaseInput(failing.test), failing.result.run.output,
                                         FormatAnswer(failing.solution.length));
  // The checker's word on whatever it printed, even after a crash.
  ExplainedVerdict explained = judgement.checked ? judgement.explained
                                                  : ExplainVerdict(files, language);
  const std::string runVerdict = std::string(VerdictName(judgement.verdict)) + " — " +
                                 judgement.reason;
  if (!judgement.checked) explained.runVerdict = runVerdict;
  const std::string report = Say(language, texts::kSolution) + runVerdict + "\n" +
                             ExplanationText(explained, true);
  const std::pair<const char*, std::string> written[] = {
      {"input.txt", *files.contents[0]},
      {"output.txt", *files.contents[1]},
      {"answer.txt", *files.contents[2]},
      {"explain.txt", report},
      {"path.svg", PathPicture(explained)},
  };
  // Through the one writer, never over a file of the five written before.
  ToolFiles before;
  for (const auto& [name, contents] : written) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    platform::FileIdentity identity;
    if (!WriteToolFile(tool.c_str(), path, contents, before, &identity)) return kStatusUsage;
    before.Add(identity);
  }
  return 0;
}

std::string Described(const DieCase& test) {
  std::string input = FormatCaseInput(test);
  std::replace(input.begin(), input.end(), '\n', ' ');
  input.pop_back();
  return input;
}

struct DrawnRun {
  StressDraw draw = StressNoReadableLength;
  StressTest drawn;
  FailingTest failing;
};

int Stress(const std::string& tool, const StressSettings& settings,
           const std::vector<std::string>& command, const SolutionLimits& limits, int jobs) {
  std::error_code missing;
  // Said before any test is run, and held to again when the folder is made.
  if (settings.into != nullptr &&
      std::filesystem::symlink_status(settings.into, missing).type() !=
          std::filesystem::file_type::not_found) {
    Complain(tool.c_str(), settings.into + AlreadyThere());
    return kStatusUsage;
  }
  ScratchFolder scratch("diepath-judge");
  if (!Made(scratch, tool)) return kStatusUsage;
  int64_t counts[kSolutionVerdictCount] = {};
  Progress progress(tool.c_str(), settings.count);
  const std::function<DrawnRun(int64_t)> draw = [&](int64_t item) {
    DrawnRun candidate;
    candidate.draw = DrawStressTest(
        settings.source, item + 1,
        [&](const std::vector<std::string>& program, const std::string& input) {
          return RunJuryProgram(program, input, limits, scratch);
        },
        &candidate.drawn);
    candidate.failing.test = candidate.drawn.test;
    candidate.failing.solution = candidate.drawn.solution;
    return candidate;
  };
  const std::function<void(DrawnRun&)> run = [&](DrawnRun& candidate) {
    FailingTest& failing = candidate.failing;
    if (candidate.draw == StressDrawn)
      failing.result = RunOnDrawnTest(command, limits, scratch, failing.test, failing.solution);
  };
  int64_t index = 0;
  bool stopped = false;
  DrawnRun stopper;
  const std::function<bool(int64_t, DrawnRun&)> take = [&](int64_t item, DrawnRun& candidate) {
    index = item + 1;
    const TestRun& result = candidate.failing.result;
    if (candidate.draw == StressDrawn && result.run.end != SolutionNotStarted) {
      ++counts[static_cast<int>(result.judgement.verdict)];
      progress.Show(index, VerdictCounts(counts));
      if (result.judgement.verdict == VerdictOk) return true;
    }
    stopper = std::move(candidate);
    stopped = true;
    return false;
  };
  const bool drawnInProcess = settings.source.generator.empty() && settings.source.model.empty();
  if (drawnInProcess) {
    // The next tests drawn on threads of their own meanwhile, so that no
    // solution waits for a draw, and still `jobs` solutions at once. A
    // jury's generator or model is a program of its own: drawn by the job
    // that runs its test, so that no more programs run at once than jobs.
    // Forked keepers would share a judge whose threads are busy.
    StartKeepersAsThisProgram();
    RunPreparedJobsInOrder<DrawnRun>(settings.count, jobs, Preparers(jobs), draw, run, take);
  } else {
    // Up to `jobs` candidates at once; the first not accepted in the seeds'
    // order is the one kept, whichever ended first.
    if (jobs > 1) StartKeepersAsThisProgram();
    RunJobsInOrder<DrawnRun>(
        settings.count, jobs,
        [&](int64_t item) {
          DrawnRun candidate = draw(item);
          run(candidate);
          return candidate;
        },
        take);
  }
  progress.Finish();
  if (!stopped) {
    Print(std::to_string(settings.count) + Say(language, texts::kRandomTests) +
          VerdictCounts(counts) + Say(language, texts::kAllAccepted));
    return 0;
  }
  const StressTest& drawnTest = stopper.drawn;
  FailingTest failing = std::move(stopper.failing);
  if (stopper.draw == StressJuryFault) {
    Complain(tool.c_str(), Say(language, texts::kTestNumbered) + std::to_string(index) + " (" +
                               drawnTest.remake + "): " + drawnTest.fault +
                               Say(language, texts::kTheJurysFaultNotThe));
    return kStatusJuryFault;
  }
  if (stopper.draw != StressDrawn) {
    Complain(tool.c_str(),
             Say(language, texts::kTestNumbered) + std::to_string(index) +
                 Say(language, texts::kNoDrawGaveAReadable));
    return kStatusUsage;
  }
  if (NotStarted(failing.result, tool)) return kStatusUsage;
  const SolutionVerdict verdict = failing.result.judgement.verdict;
  const DieCase drawn = failing.test;
  const std::string drawnVerdict = std::string(VerdictName(verdict)) + " — " +
                                   failing.result.judgement.reason;
  const int32_t reason = ReasonOf(failing.result.judgement, failing.result.run);
  // Kept only while the verdict stays the same, so the small test shows
  // the same fault; with --keep-reason, the same reason too.
  Progress shrinking(tool.c_str(), settings.shrinkTries);
  int64_t tried = 0, kept = 0;
  auto stillFails = [&](const DieCase& candidate) {
    ++tried;
    shrinking.Show(tried, Say(language, texts::kShrinkingSteps) +
                              std::to_string(kept) + ": " + Described(failing.test));
    FailingTest attempt;
    attempt.test = candidate;
    if (SolveDiePath(candidate, &attempt.solution) != SolveFound ||
        !FitsInteger(attempt.solution.length))
      return false;
    attempt.result = RunOnDrawnTest(command, limits, scratch, candidate, attempt.solution);
    if (attempt.result.judgement.verdict != verdict) return false;
    if (settings.keepReason &&
        ReasonOf(attempt.result.judgement, attempt.result.run) != reason)
      return false;
    failing = std::move(attempt);
    ++kept;
    return true;
  };
  const ShrunkTest shrunk = ShrinkFailingTest(
      drawn, stillFails, static_cast<int32_t>(settings.shrinkTries));
  shrinking.Finish();
  const std::string folder =
      settings.into != nullptr ? settings.into : MadeFreshFolder(settings.source.seed, index);
  if (folder.empty()) {
    Complain(tool.c_str(), Say(language, texts::kNoFolderStress) +
                               std::to_string(settings.source.seed) + "-" + std::to_string(index) +
                               Say(language, texts::kCanBeMade) + SystemReason());
    return kStatusUsage;
  }
  if (settings.into != nullptr && !MadeNew(tool, folder)) return kStatusUsage;
  const int written = WriteFailingTest(tool, folder, failing);
  if (written != 0) return written;
  Print(Say(language, texts::kTestNumbered) + std::to_string(index) + Say(language, texts::kOutOf) +
        std::to_string(settings.count) + " (" + drawnTest.remake +
        "): " + Described(drawn) + "\n" + "  " + drawnVerdict + "\n" +
        (settings.shrinkTries == 0
             ? Say(language, texts::kNotShrunkNoShrink)
             : Say(language, texts::kShrunkIn) + std::to_string(shrunk.steps) +
                   Say(language, texts::kSteps) + std::to_string(shrunk.attempts) +
                   Say(language, texts::kTries)) +
        Described(failing.test) + "\n" + "  " +
        VerdictName(failing.result.judgement.verdict) + " — " +
        failing.result.judgement.reason + "\n" + Say(language, texts::kWrittenTo) +
        folder + ": input.txt output.txt answer.txt explain.txt path.svg\n");
  return kStatusNotAccepted;
}

// A command given as one option: split at blanks, never given to a shell.
std::vector<std::string> SplitCommand(const char* text) {
  std::vector<std::string> parts;
  std::string part;
  for (const char* c = text;; ++c) {
    if (*c == '\0' || *c == ' ' || *c == '\t') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      if (*c == '\0') break;
    } else {
      part += *c;
    }
  }
  return parts;
}

// Why the options of the tests' source do not go together; empty when they
// do, source->kind then set.
std::string SourceRefusal(const char* kindName, const char* generator, const char* model,
                          StressSource* source) {
  if (generator != nullptr && source->generator.empty())
    return Say(language, texts::kGenAnEmptyCommand);
  if (model != nullptr && source->model.empty())
    return Say(language, texts::kModelAnEmptyCommand);
  if (model != nullptr && generator == nullptr)
    return Say(language, texts::kModelGoesOnlyWithGen);
  if (generator != nullptr && (kindName != nullptr || source->boardGiven))
    return Say(language, texts::kGenDoesNotGoWith);
  if (kindName == nullptr) return std::string();
  CaseKind kind;
  if (std::strcmp(kindName, "single") == 0) {
    source->kind = kSingleTestKind;
  } else if (CaseKindNamed(kindName, &kind)) {
    if (source->boardGiven)
      return std::string("--kind ") + kindName +
             Say(language, texts::kASetsKindChoosesIts);
    source->kind = kind;
  } else {
    return std::string("--kind ") + kindName + Say(language, texts::kNoSuchKindThereAre) +
           CaseKindNames() + ", single";
  }
  return std::string();
}

int Usage() {
  Complain(kTool, Say(language, texts::kWantedRunOrStressAnd));
  return kStatusUsage;
}

// diepath-judge --help: each mode's help in turn, the purpose of run and
// stress once.
bool purposeShown = false;
int JudgeMain(int argc, char** argv);

int WholeHelp() {
  for (const char* mode : {"run", "stress", "submissions"}) {
    char* arguments[] = {const_cast<char*>(kTool), const_cast<char*>(mode),
                         const_cast<char*>("--help"), nullptr};
    if (purposeShown) Print("\n");
    const int status = JudgeMain(3, arguments);
    if (status != 0) return status;
    purposeShown = true;
  }
  return 0;
}

int JudgeMain(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) return WholeHelp();
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    const ToolSyntax syntax = {kTool, texts::kJudgeArguments, texts::kJudgePurpose, 0, 0};
    ParsedCommandLine parsed = ParseCommandLine(syntax, {}, 2, argv);
    int status = 0;
    ProceedWith(syntax, parsed, &status);
    return status;
  }
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  if (mode == "submissions") return JudgeSubmissions(argc - 1, argv + 1, language);
  if (mode != "run" && mode != "stress") return Usage();
  const std::string tool = std::string(kTool) + " " + mode;

  // The solution's command is all after "--", untouched by the options.
  int dash = 2;
  while (dash < argc && std::strcmp(argv[dash], "--") != 0) ++dash;
  std::vector<std::string> command(argv + std::min(dash + 1, argc), argv + argc);

  Limits limits;
  std::vector<ToolOption> options = LimitOptions(&limits);
  const char* tests = nullptr;
  StressSettings stress;
  int64_t letters = kLetterCount, digits = kDigitCount, lowestFace = 1, highestFace = 100;
  bool boardGiven[4] = {};
  bool noShrink = false;
  const char* kindName = nullptr;
  const char* generator = nullptr;
  const char* model = nullptr;
  if (mode == "run") {
    options.insert(options.begin(), {"--tests", "DIR", texts::kJudgeTestsHelp,
                                     0, 0, nullptr, &tests});
  } else {
    const std::vector<ToolOption> stressOptions = {
        {"--count", "N", texts::kStressCountHelp, 1, kMostStressTests,
         &stress.count},
        {"--seed", "S", texts::kStressSeedHelp, 0, INT64_MAX / 2,
         &stress.source.seed},
        {"--kind", "NAME", texts::kStressKindHelp, 0, 0,
         nullptr, &kindName},
        {"--gen", "CMD", texts::kStressGenHelp, 0, 0,
         nullptr, &generator},
        {"--model", "CMD", texts::kStressModelHelp, 0, 0,
         nullptr, &model},
        {"--letters", "N", texts::kStressLettersHelp, 1, kLetterCount,
         &letters, nullptr, &boardGiven[0]},
        {"--digits", "M", texts::kStressDigitsHelp, 1, kDigitCount,
         &digits, nullptr, &boardGiven[1]},
        {"--min-face", "A", texts::kStressMinFaceHelp, kIntegerLowest,
         kIntegerHighest, &lowestFace, nullptr, &boardGiven[2]},
        {"--max-face", "B", texts::kStressMaxFaceHelp, kIntegerLowest,
         kIntegerHighest, &highestFace, nullptr, &boardGiven[3]},
        {"--into", "DIR", texts::kStressIntoHelp, 0, 0,
         nullptr, &stress.into},
        {"--shrink-tries", "N", texts::kStressShrinkTriesHelp, 0,
         100000, &stress.shrinkTries},
        {"--no-shrink", nullptr, texts::kStressNoShrinkHelp, 0, 0, nullptr,
         nullptr, &noShrink},
        {"--keep-reason", nullptr, texts::kStressKeepReasonHelp, 0, 0,
         nullptr, nullptr, &stress.keepReason},
    };
    options.insert(options.begin(), stressOptions.begin(), stressOptions.end());
  }
  const ToolSyntax syntax = {tool.c_str(), texts::kJudgeModeArguments,
                             purposeShown ? texts::kNoText : texts::kJudgePurpose, 0, 0};
  // argv[1], the mode, stands where a tool's own name would.
  ParsedCommandLine parsed = ParseCommandLine(syntax, options, dash - 1, argv + 1);
  int status = 0;
  if (!ProceedWith(syntax, parsed, &status)) return status;
  if (command.empty()) {
    Complain(tool.c_str(), Say(language, texts::kNoSolutionItsCommandGoes));
    return kStatusUsage;
  }
  const SolutionLimits solutionLimits = limits.InBytes();
  if (mode == "run") {
    if (tests == nullptr) {
      Complain(tool.c_str(), Say(language, texts::kTestsDIRECTORYIsWanted));
      return kStatusUsage;
    }
    return RunOnTests(tool, tests, command, solutionLimits, static_cast<int>(limits.jobs));
  }
  if (noShrink) stress.shrinkTries = 0;
  StressSource& source = stress.source;
  source.boardGiven = boardGiven[0] || boardGiven[1] || boardGiven[2] || boardGiven[3];
  source.board.area = PlacementArea{static_cast<int32_t>(letters), static_cast<int32_t>(digits)};
  source.board.lowestFace = static_cast<int32_t>(lowestFace);
  source.board.highestFace = static_cast<int32_t>(highestFace);
  if (generator != nullptr) source.generator = SplitCommand(generator);
  if (model != nullptr) source.model = SplitCommand(model);
  const std::string refusal = SourceRefusal(kindName, generator, model, &source);
  if (!refusal.empty()) {
    Complain(tool.c_str(), refusal);
    return kStatusUsage;
  }
  if (lowestFace > highestFace) {
    Complain(tool.c_str(), "--min-face " + std::to_string(lowestFace) +
                               Say(language, texts::kIsAboveMaxFace) +
                               std::to_string(highestFace));
    return kStatusUsage;
  }
  return Stress(tool, stress, command, solutionLimits, static_cast<int>(limits.jobs));
}

}  // namespace

int main(int argc, char** argv) {
  if (KeepsSolution(argc, argv)) RunKeeper(argc, argv);
  // A standard descriptor closed by the caller would be the next file
  // opened, a test handed to the solution with close-on-exec.
  OpenClosedStandardDescriptors();
  language = UserLanguage();
  return JudgeMain(argc, argv);
}
