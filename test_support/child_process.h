#ifndef TEST_SUPPORT_CHILD_PROCESS_H_
#define TEST_SUPPORT_CHILD_PROCESS_H_

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/child_run.h"

// Where the child's standard output goes. Anything but a pipe or a terminal
// cannot take output; the child's exit status must not care.
enum ChildConsole : uint8_t {
  ConsolePipe,
  ConsoleTerminal,    // a raw pseudo-terminal, 80x25, its controlling one
  ConsoleClosedPipe,  // a pipe whose reading end is closed
  ConsoleClosed,      // descriptor 1 not open at all
  ConsoleFull,        // /dev/full
};

struct ChildRequest {
  // [0] is the program's path; no shell is involved.
  std::vector<std::string> arguments;
  // NAME=VALUE, the whole of it; without it, the caller's own.
  std::optional<std::vector<std::string>> environment;
  int workingDirectory = -1;  // a descriptor; -1 keeps the caller's
  ChildConsole console = ConsolePipe;
  bool asNobody = false;  // user and group 65534, no supplementary groups
  std::optional<uint64_t> fileSizeLimit;  // bytes, RLIMIT_FSIZE
  std::optional<uint64_t> descriptorLimit;  // RLIMIT_NOFILE
  std::optional<uint64_t> stackLimit;  // bytes, RLIMIT_STACK
  int closedDescriptor = -1;  // 0, 1 or 2: starts with it closed
  // Standard input from this file, or these bytes through a pipe; else
  // /dev/null.
  std::optional<std::string> inputFile;
  std::optional<std::string> inputBytes;
  std::chrono::milliseconds timeout{std::chrono::seconds(60)};
};

enum ChildEnd : uint8_t {
  ChildExited,
  ChildSignalled,
  ChildTimedOut,  // killed, with all it started
  ChildStartFailed,
  ChildNobodyRefused,  // could not become, or run as, user nobody
  ChildNoTerminal,     // no pseudo-terminal to be had
};

struct ChildOutcome {
  ChildEnd end = ChildStartFailed;
  int exitStatus = -1;  // -1 unless it exited
  int signal = 0;
  bool coreDumped = false;
  std::string standardOutput;
  std::string standardError;
  bool outputCut = false;  // past 64 MiB on one stream
  std::string startFailure;  // what went wrong, when it did not start
};

inline constexpr uint32_t kNobody = platform::kNobodyId;

// Runs the program to its end or the timeout, whichever comes first, with
// standard input as asked, umask 022, no core files, default signal
// handling and no descriptor beyond 2.
ChildOutcome RunChild(const ChildRequest& request);

// The program with the caller's environment and directory, output captured.
ChildOutcome RunCommand(const std::vector<std::string>& arguments);

#endif  // TEST_SUPPORT_CHILD_PROCESS_H_
