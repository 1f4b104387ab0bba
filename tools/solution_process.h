#ifndef TOOLS_SOLUTION_PROCESS_H_
#define TOOLS_SOLUTION_PROCESS_H_

#include <cstdint>
#include <string>
#include <vector>

// One run of a contestant's program under limits, as a judging system runs
// it. Only this piece starts, limits and kills processes; its one
// implementation is POSIX, so the tool that runs solutions builds there only.

struct SolutionLimits {
  int64_t cpuMilliseconds = 2000;
  int64_t wallMilliseconds = 6000;
  int64_t memoryBytes = int64_t{256} << 20;
  int64_t outputBytes = int64_t{64} << 20;
};

enum SolutionEnd : uint8_t {
  SolutionExited,        // exitStatus holds its status
  SolutionSignalled,     // signal holds the signal
  SolutionCpuLimit,      // more CPU time than the limit
  SolutionWallLimit,     // still running at the wall-clock limit
  SolutionMemoryLimit,   // more resident memory than the limit
  SolutionOutputLimit,   // more standard output than the limit
  SolutionNotStarted,    // startFailure says why
};

struct SolutionRun {
  SolutionEnd end = SolutionNotStarted;
  int exitStatus = -1;
  int signal = 0;
  int64_t cpuMilliseconds = 0;
  int64_t wallMilliseconds = 0;
  int64_t peakMemoryBytes = 0;
  // Standard output, at most the limit's bytes of it.
  std::string output;
  std::string startFailure;
};

struct SolutionRequest {
  // [0] is the program, found on PATH unless it holds a '/'; no shell.
  std::vector<std::string> command;
  // Standard input reads this file; standard error is thrown away.
  std::string inputFile;
  // An existing, empty folder: the program's working directory.
  std::string workingDirectory;
  SolutionLimits limits;
};

// Runs the program to its end or to a limit, and leaves nothing of it
// running: its whole process group is killed before this returns.
SolutionRun RunSolution(const SolutionRequest& request);

#endif  // TOOLS_SOLUTION_PROCESS_H_
