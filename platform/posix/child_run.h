#ifndef PLATFORM_POSIX_CHILD_RUN_H_
#define PLATFORM_POSIX_CHILD_RUN_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One run of a program as a child, for the jury tools and the tests alike:
// its standard streams as asked, its limits, and nothing of it left
// running when the run returns: every process it started, in its group or
// not, is killed first. Runs may go on in several threads at once.
namespace platform {

// Where the child's standard output goes. Anything but a pipe or a
// terminal cannot take output.
enum class ChildOutput : uint8_t {
  Captured,    // a pipe, read into the result
  Terminal,    // a raw pseudo-terminal, 80x25, its controlling one; read
  ClosedPipe,  // a pipe whose reading end is closed
  Closed,      // descriptor 1 not open at all
  Full,        // /dev/full
};

struct ChildLimit {
  int resource;  // RLIMIT_...
  rlimit value;
};

struct ChildRunRequest {
  // Run as it stands, no PATH search and no shell.
  std::string program;
  std::vector<std::string> arguments;  // [0] included
  // NAME=VALUE, the whole of it; without it, the caller's own.
  std::optional<std::vector<std::string>> environment;
  int workingDirectory = -1;  // a descriptor; -1 keeps the caller's
  // Standard input from this file, or these bytes through a pipe; else
  // /dev/null.
  std::string inputFile;
  std::optional<std::string> inputBytes;
  ChildOutput output = ChildOutput::Captured;
  // How much of standard output is kept. Past it the run is stopped when
  // outputLimitStops, else the rest is read and thrown away.
  int64_t outputBytes = int64_t{64} << 20;
  bool outputLimitStops = false;
  // Standard error is thrown away, or up to errorBytes of it kept and the
  // rest read and thrown away.
  bool errorCaptured = false;
  int64_t errorBytes = int64_t{64} << 20;
  // Set before exec; no core files, whatever is asked.
  std::vector<ChildLimit> limits;
  int closedDescriptor = -1;     // 0, 1 or 2: starts with it closed
  std::optional<mode_t> umask;   // else the caller's
  bool asNobody = false;         // user and group 65534, no other groups
  // What stops the run, -1 for nothing: the clock from the start; the CPU
  // time of the whole tree, watched while it runs; the resident memory of
  // its largest process.
  int64_t wallMilliseconds = -1;
  int64_t cpuMilliseconds = -1;
  int64_t memoryBytes = -1;
};

enum class ChildEnd : uint8_t {
  Exited,
  Signalled,
  CpuLimit,
  WallLimit,
  MemoryLimit,
  OutputLimit,
  NotStarted,  // failedStage and failedError, or startFailure, say why
};

// The step at which a child that did not start failed.
enum class ChildStage : int32_t {
  Setup,           // before the fork: startFailure says what
  PseudoTerminal,  // before the fork, no pseudo-terminal to be had
  Keeper,
  Session,
  Terminal,
  Redirect,
  Directory,
  Limit,
  Privileges,
  Exec,
};

[[nodiscard]] const char* ChildStageText(ChildStage stage);

inline constexpr uint32_t kNobodyId = 65534;

struct ChildRunResult {
  ChildEnd end = ChildEnd::NotStarted;
  int exitStatus = -1;  // -1 unless it exited
  int signal = 0;
  bool coreDumped = false;
  int64_t cpuMilliseconds = 0;  // of the whole tree
  int64_t wallMilliseconds = 0;
  int64_t peakMemoryBytes = 0;  // of its largest process
  std::string output;
  std::string error;
  bool outputCut = false;  // it wrote more than was kept
  bool errorCut = false;
  ChildStage failedStage = ChildStage::Setup;
  int failedError = 0;
  std::string startFailure;  // "what: reason", for the steps before the fork
};

// Runs the program to its end or to a limit. The CPU time is stopped
// within some milliseconds of the limit; a child's stack may grow as far
// as its limits let it.
[[nodiscard]] ChildRunResult RunChildProcess(const ChildRunRequest& request);

// A program that runs many children at once starts each keeper as a new
// program rather than a fork of itself: a fork shares the whole program
// copy on write while it lives, and every page a busy thread then touches
// costs a fault and a flush of every core's TLB. One run at a time is
// cheaper forked, so keepers are forks until StartKeepersAs names the
// program (its own, /proc/self/exe) and the argument after its name that
// makes it a keeper; its main then passes such a call to RunKeeperProgram
// and does nothing else.
void StartKeepersAs(const char* program, const char* name, const char* argument);
[[noreturn]] void RunKeeperProgram(int argc, char** argv);

}  // namespace platform

#endif  // PLATFORM_POSIX_CHILD_RUN_H_
