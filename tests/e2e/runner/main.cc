// Runs end-to-end cases against the real checker binary; see ../README.md.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "byte_diff.h"
#include "case_folder.h"
#include "case_scratch.h"
#include "checker_launch.h"
#include "file_states.h"
#include "platform/posix/scratch_folder.h"
#include "platform/posix/descriptors.h"

namespace {

namespace fs = std::filesystem;
using namespace e2e;

constexpr int kSkipped = 77;  // CTest's SKIP_RETURN_CODE for these tests
// Ends the runner on a bad command line, an unlistable cases dir or an unknown case, apart from
// the 1 that failed cases give.
constexpr int kMisused = 2;

enum CaseEnd : uint8_t { CasePassed, CaseFailed, CaseSkippedHere };

// A passed case can carry a finding too: the path of its kept scratch dir.
struct CaseVerdict {
  CaseEnd end = CasePassed;
  std::vector<std::string> findings;  // why it failed or was skipped
};

// Signal 9 reads "9 (SIGKILL, Killed)". Both library calls can return null for a number they do
// not know, hence the question marks.
std::string SignalText(int signalNumber) {
  const char* abbreviation = ::sigabbrev_np(signalNumber);
  const char* description = ::strsignal(signalNumber);
  return std::to_string(signalNumber) + " (SIG" + (abbreviation ? abbreviation : "?") + ", " +
         (description ? description : "?") + ")";
}

// One run's end and console against the case; `run` names it among many.
void CompareRun(const ChildOutcome& outcome, const CaseFolder& folder,
                std::chrono::seconds timeout, const std::string& run,
                std::vector<std::string>& findings) {
  auto add = [&](const std::string& finding) { findings.push_back(run + finding); };
  if (outcome.end == ChildTimedOut)
    add("the checker did not finish within " + std::to_string(timeout.count()) +
        " s and was killed");
  if (outcome.end == ChildSignalled)
    add("the checker was killed by signal " + SignalText(outcome.signal) +
        (outcome.coreDumped ? ", core dumped" : "") + "; expected exit status " +
        std::to_string(folder.expectedStatus));
  // An exit status exists only for a run that ended by itself; the two branches above cover the
  // other ends.
  if (outcome.end == ChildExited && outcome.exitStatus != folder.expectedStatus)
    add("exit status " + std::to_string(outcome.exitStatus) + ", expected " +
        std::to_string(folder.expectedStatus));
  // Output is compared however the run ended, so a run that was killed also shows how far its
  // report got.
  if (outcome.standardOutput != folder.expectedStdout)
    add("standard output differs from expected_stdout: " +
        DescribeDifference(folder.expectedStdout, outcome.standardOutput));
  if (!outcome.standardError.empty())
    add("the checker wrote to standard error, which it never should: " +
        Quoted(outcome.standardError));
  if (outcome.outputCut) add("the checker's output passed 64 MiB and was cut");
}

// Prepares, runs and judges one case. The order is fixed: files first, then the snapshot, then the
// checker, then the comparison. Reasons not to run leave as CaseSkipped or CaseBroken, which
// RunCase turns into verdicts.
CaseVerdict RunPreparedCase(const RunnerOptions& options, const fs::path& path) {
  CaseFolder folder = LoadCase(path);
  if (folder.posixOnly && !options.launcher.empty())
    throw CaseSkipped("setup says posix-only: the checker runs through a launcher");
  if (folder.unprivileged && ::geteuid() != 0)
    throw CaseSkipped("setup says unprivileged: the runner must be root to run the checker as "
                      "user nobody");
  // A failure to make the folder shows as an empty path, so that is tested before anything uses
  // it.
  ScratchFolder scratch("e2e-" + path.filename().string());
  if (scratch.path().empty()) throw CaseBroken(scratch.error());
  // Asked for before the steps that may throw, so the folder of a case that breaks during
  // preparation is covered as well.
  if (options.keepScratch) scratch.Keep();
  // The checker may make its result file here, and nothing else of the case.
  if (folder.unprivileged && ::chown(scratch.path().c_str(), kNobody, kNobody) != 0)
    throw CaseSkipped("cannot hand the scratch dir to user nobody: " +
                      std::string(std::strerror(errno)));
  PrepareScratch(folder, scratch.path());
  platform::Descriptor dir(::open(scratch.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) throw CaseBroken("cannot open the scratch dir: " + std::string(std::strerror(errno)));

  std::optional<std::string> resultName;
  // With fewer than four arguments there is no result name, and the watch then reports any new
  // entry in the scratch dir.
  if (folder.arguments.size() >= 4) resultName = folder.arguments[3];
  std::set<std::string> runnerWritten;
  // The runner writes these FIFOs during the run, which moves their modification times; without
  // this list the checker would be blamed for it.
  for (const SlowFifo& fifo : folder.slowFifos) runnerWritten.insert(fifo.path);
  // Takes its snapshot here. Any earlier and the prepared files would count as made by the
  // checker; any later and the checker's own changes would be missed.
  ScratchWatch watch(dir.get(), scratch.path(), resultName, runnerWritten);

  std::vector<ChildOutcome> outcomes = LaunchChecker(options, folder, scratch.path(), dir.get());
  CaseVerdict verdict;
  for (size_t i = 0; i < outcomes.size(); ++i) {
    // The second of three runs is prefixed "run 2 of 3: "; a single run gets no prefix.
    std::string run = outcomes.size() == 1 ? "" : "run " + std::to_string(i + 1) + " of " +
                                                      std::to_string(outcomes.size()) + ": ";
    CompareRun(outcomes[i], folder, options.timeout, run, verdict.findings);
  }
  // Done once, after all runs have ended, because they share one scratch dir.
  watch.Compare(folder.expectedResult, verdict.findings);
  // Decided before the kept path is added below, or every passing case would fail under --keep.
  verdict.end = verdict.findings.empty() ? CasePassed : CaseFailed;
  if (options.keepScratch) verdict.findings.push_back("scratch dir kept: " + scratch.path());
  return verdict;
}

// Turns exceptions into verdicts, so one bad case does not stop those after it. A broken case
// counts as failed, not skipped, and so shows in the exit status.
CaseVerdict RunCase(const RunnerOptions& options, const fs::path& path) {
  try {
    return RunPreparedCase(options, path);
  } catch (const CaseSkipped& skipped) {
    return CaseVerdict{CaseSkippedHere, {skipped.what()}};
  } catch (const CaseBroken& broken) {
    return CaseVerdict{CaseFailed, {std::string("the case could not be run: ") + broken.what()}};
  } catch (const std::exception& error) {
    return CaseVerdict{CaseFailed, {std::string("the runner failed: ") + error.what()}};
  }
}

void Print(const std::string& name, const CaseVerdict& verdict) {
  const char* label = verdict.end == CasePassed   ? "PASS"
                      : verdict.end == CaseFailed ? "FAIL"
                                                  : "SKIP";
  std::string text = std::string(label) + " " + name + "\n";
  for (const std::string& finding : verdict.findings) {
    std::string indented = "  - ";
    for (char c : finding) {
      indented += c;
      // Four blanks line up the finding's further lines with the text after "  - ".
      if (c == '\n') indented += "    ";
    }
    // A finding that ends in a newline would otherwise leave an empty, indented line behind it.
    while (!indented.empty() && (indented.back() == ' ' || indented.back() == '\n'))
      indented.pop_back();
    text += indented + "\n";
  }
  std::cout << text << std::flush;
}

int Usage() {
  std::cerr << "usage: e2e_run_cases [--timeout SECONDS] [--keep] [--launcher PROGRAM [ARG...] --]\n"
               "                     {CHECKER | --checker CHECKER} CASES_DIR [CASE...]\n"
               "  with no CASE, runs every case folder in CASES_DIR\n";
  return kMisused;
}

// execve does not search PATH; a bare launcher name is looked up there.
std::string FindProgram(const std::string& name) {
  // A name with a slash is taken relative to the runner's current directory, as a shell would, and
  // made absolute because the child starts elsewhere.
  if (name.find('/') != std::string::npos) return fs::absolute(name).string();
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  // Takes one folder per turn: "/a:/b" tries /a, drops three characters and leaves "/b"; with no
  // colon left, the whole remainder is tried and then dropped.
  while (!folders.empty()) {
    size_t end = folders.find(':');
    fs::path candidate = fs::path(folders.substr(0, end)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
  }
  // Nothing matched. The name goes back unchanged, and no error is raised here.
  return name;
}

// Returns nothing for a command line it does not accept. On success, rest starts with the cases
// dir, followed by the names of the chosen cases, if any.
std::optional<RunnerOptions> ReadOptions(int argc, char** argv, std::vector<std::string>& rest) {
  RunnerOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--keep") {
      options.keepScratch = true;
    } else if (argument == "--timeout" && i + 1 < argc) {
      std::string_view value = argv[++i];
      long long seconds = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      // The whole value must be a positive number: "60s" stops the parse at the s and is refused,
      // as are "0" and an empty value.
      if (error != std::errc() || end != value.data() + value.size() || seconds <= 0)
        return std::nullopt;
      options.timeout = std::chrono::seconds(seconds);
    } else if (argument == "--checker" && i + 1 < argc && options.checker.empty()) {
      // A second --checker does not enter this branch and falls through to the refusal of unknown
      // options, as does one without a value.
      options.checker = argv[++i];
    } else if (argument == "--launcher" && options.launcher.empty()) {
      while (++i < argc && std::string_view(argv[i]) != "--") options.launcher.push_back(argv[i]);
      // The loop above stops on the closing "--", which the outer loop then steps over. For
      // "--launcher emu -v -- chk cases" the launcher is emu and -v, and chk and cases stay
      // positional. Reaching argc means the "--" is absent.
      if (i == argc || options.launcher.empty()) return std::nullopt;
      options.launcher[0] = FindProgram(options.launcher[0]);
    } else if (argument.starts_with("--")) {
      return std::nullopt;
    } else {
      rest.push_back(argument);
    }
  }
  // Without --checker the first positional argument is the checker, wherever it stood among the
  // options.
  if (options.checker.empty() && !rest.empty()) {
    options.checker = rest.front();
    rest.erase(rest.begin());
  }
  // The cases dir must still be there after the checker is taken out; main reads positional[0]
  // relying on this.
  if (options.checker.empty() || rest.empty()) return std::nullopt;
  options.checker = fs::absolute(options.checker).string();
  return options;
}

// The checker inherits none of these, but a closed one would be reused by
// the runner's own pipes and confuse the redirection.
void EnsureStandardStreamsOpen() {
  // Going upwards matters: open returns the lowest free descriptor, so each gap is filled under
  // its own number before the next is tested.
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

// Two hundred runs at once hold more pipes than the soft limit of 1024
// descriptors that an ordinary user's session starts with; the hard limit is
// the runner's to take. A case's `limit nofile` still sets the checker's own.
void RaiseDescriptorLimit() {
  rlimit limit{};
  // If either call fails, the runner simply goes on with the limit it has.
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Accepts a single path component only, so casesDir / name is a direct child. An absolute name
// would replace casesDir altogether when joined.
bool IsPlainCaseName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before anything that opens a descriptor, which could otherwise land on 0, 1 or 2.
  EnsureStandardStreamsOpen();
  RaiseDescriptorLimit();
  // A slow FIFO's reader may leave early; its writer is told by EPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  ::umask(022);
  std::vector<std::string> positional;
  std::optional<RunnerOptions> options = ReadOptions(argc, argv, positional);
  if (!options) return Usage();
  fs::path casesDir = positional[0];

  std::vector<std::string> names(positional.begin() + 1, positional.end());
  if (names.empty()) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(casesDir, error))
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    // When the directory cannot be opened, the iterator starts at its end and the loop runs zero
    // times, so the error is looked at here.
    if (error) {
      std::cerr << "cannot list " << casesDir << ": " << error.message() << "\n";
      return kMisused;
    }
    // Directory order is unspecified; sorting gives the same order of cases on every run. Names
    // given on the command line keep their order.
    std::sort(names.begin(), names.end());
  }

  int passed = 0, failed = 0, skipped = 0;
  for (const std::string& name : names) {
    // Tested as each case comes up, so cases named before a wrong one have already run and been
    // printed.
    if (!IsPlainCaseName(name) || !fs::is_directory(casesDir / name)) {
      std::cerr << "no case folder " << name << " in " << casesDir << "\n";
      return kMisused;
    }
    CaseVerdict verdict = RunCase(*options, casesDir / name);
    Print(name, verdict);
    passed += verdict.end == CasePassed;
    failed += verdict.end == CaseFailed;
    skipped += verdict.end == CaseSkippedHere;
  }
  std::cout << "e2e: " << passed << " passed, " << failed << " failed, " << skipped
            << " skipped\n";
  if (failed > 0) return 1;
  // One pass is enough for 0: three passed and one skipped give 0, while two skipped and none
  // passed give 77. An empty cases dir also gives 0.
  return skipped > 0 && passed == 0 ? kSkipped : 0;
}
