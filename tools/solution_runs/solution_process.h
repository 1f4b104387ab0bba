#ifndef TOOLS_SOLUTION_RUNS_SOLUTION_PROCESS_H_
#define TOOLS_SOLUTION_RUNS_SOLUTION_PROCESS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "problem_limits.h"

// One run of a contestant's program under limits, as a judging system runs
// it, on the POSIX platform's child runner, so the tool that runs solutions
// builds there only.

// The problem's own limits by default.
struct SolutionLimits {
  int64_t cpuMilliseconds = PROBLEM_TIME_LIMIT_MS;
  int64_t wallMilliseconds = 2 * PROBLEM_TIME_LIMIT_MS + 1000;
  int64_t memoryBytes = int64_t{PROBLEM_MEMORY_LIMIT_MIB} << 20;
  int64_t outputBytes = int64_t{64} << 20;
};

enum class [[nodiscard]] SolutionEnd : uint8_t {
  SolutionExited,        // exitStatus holds its status
  SolutionSignalled,     // signal holds the signal
  SolutionCpuLimit,      // more CPU time than the limit, of all its processes
  SolutionWallLimit,     // still running at the wall-clock limit
  SolutionMemoryLimit,   // more resident memory than the limit
  SolutionOutputLimit,   // more standard output than the limit
  SolutionNotStarted,    // startFailure says why
};
using enum SolutionEnd;

struct SolutionRun {
  SolutionEnd end = SolutionNotStarted;
  int exitStatus = -1;
  int signal = 0;
  int64_t cpuMilliseconds = 0;
  int64_t wallMilliseconds = 0;
  int64_t peakMemoryBytes = 0;
  // Standard output, at most the limit's bytes of it.
  std::string output;
  // Standard error's first bytes, when the request keeps them.
  std::string error;
  bool errorCut = false;  // it wrote more than was kept
  std::string startFailure;
};

struct SolutionRequest {
  // [0] is the program, found on the judge's PATH unless it holds a '/';
  // no shell.
  std::vector<std::string> command;
  // Standard input reads this file.
  std::string inputFile;
  // Standard error is thrown away, or this many of its first bytes kept.
  int64_t errorBytes = 0;
  // An existing, empty folder: the program's working directory.
  std::string workingDirectory;
  SolutionLimits limits;
};

// The whole environment a solution gets, as a judging system gives it,
// whatever the judge's own: PATH=/usr/local/bin:/usr/bin:/bin, LANG=C, and
// HOME and TMPDIR its working directory.
std::vector<std::string> SolutionEnvironment(const std::string& workingDirectory);

// Runs the program to its end or to a limit, and leaves nothing of it
// running: every process it started, in its group or not, is killed before
// this returns. The CPU time is the whole tree's, stopped within some
// milliseconds of the limit; the stack may grow to the memory limit. Runs
// may go on in several threads at once.
SolutionRun RunSolution(const SolutionRequest& request);

// A judge that runs several solutions at once starts each keeper as a new
// program rather than a fork of itself: a fork shares the whole judge copy
// on write while it lives, and every page a busy thread of the judge then
// touches costs a fault and a flush of every core's TLB. One run at a time
// is cheaper forked, so keepers are forks until StartKeepersAsThisProgram.
// The judge's own main calls KeepsSolution first and, when it is true,
// RunKeeper and nothing else.
bool KeepsSolution(int argc, char** argv);
[[noreturn]] void RunKeeper(int argc, char** argv);
void StartKeepersAsThisProgram();

#endif  // TOOLS_SOLUTION_RUNS_SOLUTION_PROCESS_H_
