// A solution run as a judging system runs it, on the POSIX child runner:
// a keeper that takes every descendant, the limits, a small fixed
// environment, standard error thrown away unless the request keeps it.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/posix/child_run.h"
#include "platform/posix/descriptors.h"
#include "tools/solution_runs/solution_process.h"

namespace {

constexpr char kKeeperArgument[] = "--keep-solution";

rlim_t Rounded(int64_t value) { return static_cast<rlim_t>(value < 0 ? 0 : value); }

// A backstop only: the CPU time is watched and stopped at the limit, so
// this stops a program only if the judge could not.
rlimit CpuLimit(int64_t milliseconds) {
  const rlim_t seconds = Rounded((milliseconds + 999) / 1000 + 1);
  return rlimit{seconds, seconds + 1};
}

// Resident memory is the limit; address space is refused only far past it,
// where a program's reservations no longer explain it.
rlimit AddressSpaceLimit(int64_t memoryBytes) {
  const rlim_t bytes = Rounded(2 * memoryBytes + (int64_t{512} << 20));
  return rlimit{bytes, bytes};
}

// Raised to the memory limit, as judging systems do, so that a deep
// recursion is held to the memory limit alone; never above what the judge
// itself may give.
rlimit StackLimit(int64_t memoryBytes) {
  rlimit own{};
  rlim_t bytes = Rounded(memoryBytes);
  if (::getrlimit(RLIMIT_STACK, &own) == 0 && own.rlim_max != RLIM_INFINITY)
    bytes = std::min(bytes, own.rlim_max);
  return rlimit{bytes, bytes};
}

SolutionRun NotStarted(const std::string& why) {
  SolutionRun run;
  run.end = SolutionNotStarted;
  run.startFailure = why;
  return run;
}

std::string ErrnoText(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

// What execvp would run, found before the fork; empty if nothing is.
std::string FoundProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    // The program is started in its working directory; a path given from
    // here must still reach it.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return error ? std::string() : absolute.string();
  }
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  for (size_t start = 0;;) {
    const size_t colon = folders.find(':', start);
    std::string folder = folders.substr(start, colon - start);
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return FoundProgram(candidate.find('/') == 0 ? candidate : "./" + candidate);
    if (colon == std::string::npos) return std::string();
    start = colon + 1;
  }
}

SolutionEnd EndOf(platform::ChildEnd end) {
  switch (end) {
    case platform::ChildEnd::Exited: return SolutionExited;
    case platform::ChildEnd::Signalled: return SolutionSignalled;
    case platform::ChildEnd::CpuLimit: return SolutionCpuLimit;
    case platform::ChildEnd::WallLimit: return SolutionWallLimit;
    case platform::ChildEnd::MemoryLimit: return SolutionMemoryLimit;
    case platform::ChildEnd::OutputLimit: return SolutionOutputLimit;
    case platform::ChildEnd::NotStarted: return SolutionNotStarted;
  }
  return SolutionNotStarted;
}

}  // namespace

std::vector<std::string> SolutionEnvironment(const std::string& workingDirectory) {
  return {"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C", "HOME=" + workingDirectory,
          "TMPDIR=" + workingDirectory};
}

SolutionRun RunSolution(const SolutionRequest& request) {
  if (request.command.empty()) return NotStarted("no program");
  platform::ChildRunRequest child;
  child.program = FoundProgram(request.command[0]);
  if (child.program.empty()) return NotStarted(ErrnoText(request.command[0], ENOENT));
  child.arguments = request.command;
  std::error_code error;
  const std::string folder =
      std::filesystem::absolute(request.workingDirectory, error).lexically_normal().string();
  child.environment = SolutionEnvironment(error ? request.workingDirectory : folder);
  platform::Descriptor directory(
      ::open(request.workingDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.LiftAboveStandard()) return NotStarted(ErrnoText(request.workingDirectory, errno));
  child.workingDirectory = directory.get();
  child.inputFile = request.inputFile;
  const SolutionLimits& limits = request.limits;
  child.outputBytes = limits.outputBytes;
  child.outputLimitStops = true;
  child.errorCaptured = request.errorBytes > 0;
  child.errorBytes = request.errorBytes;
  child.limits = {{RLIMIT_CPU, CpuLimit(limits.cpuMilliseconds)},
                  {RLIMIT_AS, AddressSpaceLimit(limits.memoryBytes)},
                  {RLIMIT_FSIZE, {Rounded(limits.outputBytes), Rounded(limits.outputBytes)}},
                  {RLIMIT_STACK, StackLimit(limits.memoryBytes)}};
  child.wallMilliseconds = limits.wallMilliseconds;
  child.cpuMilliseconds = limits.cpuMilliseconds;
  child.memoryBytes = limits.memoryBytes;

  platform::ChildRunResult result = platform::RunChildProcess(child);
  if (result.end == platform::ChildEnd::NotStarted) {
    return NotStarted(result.startFailure.empty()
                          ? ErrnoText(request.command[0], result.failedError)
                          : result.startFailure);
  }
  SolutionRun run;
  run.end = EndOf(result.end);
  run.exitStatus = result.exitStatus;
  run.signal = result.signal;
  run.cpuMilliseconds = result.cpuMilliseconds;
  run.wallMilliseconds = result.wallMilliseconds;
  run.peakMemoryBytes = result.peakMemoryBytes;
  run.output = std::move(result.output);
  run.error = std::move(result.error);
  run.errorCut = result.errorCut;
  return run;
}

bool KeepsSolution(int argc, char** argv) {
  return argc > 1 && std::strcmp(argv[1], kKeeperArgument) == 0;
}

void RunKeeper(int argc, char** argv) { platform::RunKeeperProgram(argc, argv); }

void StartKeepersAsThisProgram() {
  platform::StartKeepersAs("/proc/self/exe", "diepath-judge", kKeeperArgument);
}
