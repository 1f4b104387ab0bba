/*
 * Runs a program for a test by translating a ChildRequest into the platform runner's request, and
 * that runner's result back into a ChildOutcome. RunChild fills in the platform request, makes the
 * one blocking call and sorts the result by how the run ended. A child that never started goes
 * through StartFailure, which picks the kind of failure and its wording. No state is kept between
 * runs.
 */
#include "test_support/child_process.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/child_run.h"

namespace {

platform::ChildOutput OutputOf(ChildConsole console) {
  switch (console) {
    case ConsolePipe: return platform::ChildOutput::Captured;
    case ConsoleTerminal: return platform::ChildOutput::Terminal;
    case ConsoleClosedPipe: return platform::ChildOutput::ClosedPipe;
    case ConsoleClosed: return platform::ChildOutput::Closed;
    case ConsoleFull: return platform::ChildOutput::Full;
  }
  return platform::ChildOutput::Captured;
}

// Soft and hard limit get the same value, so an unprivileged child cannot raise the soft one
// again.
rlimit Both(uint64_t value) {
  return rlimit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
}

ChildOutcome NotStarted(ChildEnd end, std::string why) {
  ChildOutcome outcome;
  outcome.end = end;
  outcome.startFailure = std::move(why);
  return outcome;
}

// Why a child did not start, as the tests are told it.
ChildOutcome StartFailure(const ChildRequest& request, const platform::ChildRunResult& result) {
  using platform::ChildStage;
  // Tested before the general case below, which would turn a missing terminal with a message into
  // ChildStartFailed.
  if (result.failedStage == ChildStage::PseudoTerminal)
    return NotStarted(ChildNoTerminal, result.startFailure);
  if (!result.startFailure.empty()) return NotStarted(ChildStartFailed, result.startFailure);
  const std::string why = "cannot start " + request.arguments[0] + " (" +
                          platform::ChildStageText(result.failedStage) + ": " +
                          std::strerror(result.failedError) + ")";
  // EACCES from exec counts only when the child was to run as nobody: that user may lack rights
  // the caller has. ENOENT for a mistyped path stays ChildStartFailed even then.
  const bool nobodyRefused =
      result.failedStage == ChildStage::Privileges ||
      (request.asNobody && result.failedStage == ChildStage::Exec && result.failedError == EACCES);
  return NotStarted(nobodyRefused ? ChildNobodyRefused : ChildStartFailed, why);
}

}  // namespace

ChildOutcome RunChild(const ChildRequest& request) {
  // StartFailure and the lines below read arguments[0], so an empty list must end here.
  if (request.arguments.empty()) return NotStarted(ChildStartFailed, "no program");
  platform::ChildRunRequest child;
  child.program = request.arguments[0];
  child.arguments = request.arguments;
  child.environment = request.environment;
  child.workingDirectory = request.workingDirectory;
  if (request.inputFile) child.inputFile = *request.inputFile;
  child.inputBytes = request.inputBytes;
  child.output = OutputOf(request.console);
  child.errorCaptured = true;
  child.closedDescriptor = request.closedDescriptor;
  child.umask = 022;
  child.asNobody = request.asNobody;
  // The test is for presence, not value: a limit of 0 is passed on as a real limit.
  if (request.fileSizeLimit) child.limits.push_back({RLIMIT_FSIZE, Both(*request.fileSizeLimit)});
  if (request.descriptorLimit)
    child.limits.push_back({RLIMIT_NOFILE, Both(*request.descriptorLimit)});
  if (request.stackLimit) child.limits.push_back({RLIMIT_STACK, Both(*request.stackLimit)});
  child.wallMilliseconds = request.timeout.count();

  platform::ChildRunResult result = platform::RunChildProcess(child);
  if (result.end == platform::ChildEnd::NotStarted) return StartFailure(request, result);
  ChildOutcome outcome;
  outcome.standardOutput = std::move(result.output);
  outcome.standardError = std::move(result.error);
  outcome.outputCut = result.outputCut || result.errorCut;
  // Output read before the kill is kept, while exitStatus stays -1 here and for a signal.
  if (result.end == platform::ChildEnd::WallLimit) {
    outcome.end = ChildTimedOut;
  } else if (result.end == platform::ChildEnd::Signalled) {
    outcome.end = ChildSignalled;
    outcome.signal = result.signal;
    outcome.coreDumped = result.coreDumped;
  } else {
    outcome.end = ChildExited;
    outcome.exitStatus = result.exitStatus;
  }
  return outcome;
}

ChildOutcome RunCommand(const std::vector<std::string>& arguments) {
  ChildRequest request;
  request.arguments = arguments;
  return RunChild(request);
}
