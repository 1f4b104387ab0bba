#ifndef TESTS_E2E_RUNNER_CHECKER_RUN_H_
#define TESTS_E2E_RUNNER_CHECKER_RUN_H_

#include <chrono>
#include <string>
#include <vector>

namespace e2e {

// A console that cannot take the report; the checker's verdict must not care.
enum class BrokenConsole {
  kNone,
  kClosedPipe,        // a pipe whose reading end is closed
  kClosedDescriptor,  // descriptor 1 not open at all
  kFullDevice,        // /dev/full
};

struct LaunchRequest {
  std::string program;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;  // NAME=VALUE, the whole of it
  int working_dir_fd = -1;
  bool on_terminal = false;  // stdout on a raw pseudo-terminal, else a pipe
  BrokenConsole broken_console = BrokenConsole::kNone;  // overrides on_terminal
  bool as_nobody = false;
  std::chrono::seconds timeout{60};
};

struct RunOutcome {
  enum class End { kExited, kSignalled, kTimedOut };
  End end = End::kExited;
  int status = 0;  // exit status, or the signal's number
  bool core_dumped = false;
  std::string stdout_bytes;
  std::string stderr_bytes;
  bool output_cut = false;  // past the runner's capture limit
};

// Runs the program to its end or the timeout, whichever comes first, and
// kills it in the latter case. Throws CaseSkipped when it cannot become
// user nobody, CaseBroken when it cannot be started at all.
RunOutcome RunChecker(const LaunchRequest& request);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_CHECKER_RUN_H_
