#include "test_support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/posix/descriptors.h"
#include "util/posix_default_signals.h"

extern char** environ;

namespace {

using platform::Descriptor;
using platform::MakePipe;
using Clock = std::chrono::steady_clock;

constexpr size_t kCaptureLimit = size_t{64} << 20;
// Output still buffered when the child ends is read for this long at most.
constexpr auto kDrainAfterExit = std::chrono::seconds(1);

enum ChildStage : int {
  StageSession,
  StageTerminal,
  StageRedirect,
  StageDirectory,
  StageLimit,
  StagePrivileges,
  StageExec,
};

const char* StageText(int stage) {
  switch (stage) {
    case StageSession: return "new session";
    case StageTerminal: return "controlling terminal";
    case StageRedirect: return "standard streams";
    case StageDirectory: return "working directory";
    case StageLimit: return "resource limit";
    case StagePrivileges: return "becoming user nobody";
    case StageExec: return "exec";
  }
  return "?";
}

struct StageFailure {
  int stage;
  int error;
};

// Made before fork: the child may only make async-signal-safe calls.
struct ChildPlan {
  char* const* argv;
  char* const* envp;
  int stdinFd;
  int stdoutFd;  // -1: descriptor 1 stays closed
  int stderrFd;
  int terminalFd;  // -1 unless stdout is a pseudo-terminal
  int directoryFd;
  int closedFd;
  bool limitFileSize;
  rlimit fileSize;
  bool limitDescriptors;
  rlimit descriptors;
  bool limitStack;
  rlimit stack;
  bool asNobody;
  int reportFd;
};

[[noreturn]] void ReportAndExit(int reportFd, ChildStage stage) {
  StageFailure failure{stage, errno};
  ssize_t ignored = ::write(reportFd, &failure, sizeof failure);
  (void)ignored;
  ::_exit(127);
}

[[noreturn]] void BecomeChild(const ChildPlan& plan) {
  // Its own session and process group, so a timeout can kill all of it.
  if (::setsid() < 0) ReportAndExit(plan.reportFd, StageSession);
  if (plan.terminalFd >= 0 && ::ioctl(plan.terminalFd, TIOCSCTTY, 0) != 0)
    ReportAndExit(plan.reportFd, StageTerminal);
  if (::dup2(plan.stdinFd, 0) < 0 || ::dup2(plan.stderrFd, 2) < 0 ||
      (plan.stdoutFd >= 0 ? ::dup2(plan.stdoutFd, 1) < 0 : ::close(1) != 0))
    ReportAndExit(plan.reportFd, StageRedirect);
  if (plan.closedFd >= 0) ::close(plan.closedFd);
  if (plan.directoryFd >= 0 && ::fchdir(plan.directoryFd) != 0)
    ReportAndExit(plan.reportFd, StageDirectory);
  ::umask(022);
  // A crash must not drop a core file among the test's files.
  rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (plan.limitFileSize && ::setrlimit(RLIMIT_FSIZE, &plan.fileSize) != 0)
    ReportAndExit(plan.reportFd, StageLimit);
  if (plan.limitDescriptors &&
      ::setrlimit(RLIMIT_NOFILE, &plan.descriptors) != 0)
    ReportAndExit(plan.reportFd, StageLimit);
  if (plan.limitStack && ::setrlimit(RLIMIT_STACK, &plan.stack) != 0)
    ReportAndExit(plan.reportFd, StageLimit);
  RestoreDefaultSignals();
  if (plan.asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                        ::setuid(kNobody) != 0))
    ReportAndExit(plan.reportFd, StagePrivileges);
  ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);  // descriptors the caller had
  ::execve(plan.argv[0], plan.argv, plan.envp);
  ReportAndExit(plan.reportFd, StageExec);
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ErrnoText(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

// Raw, so the bytes read from the master are exactly those the child wrote.
bool MakeRawTerminal(Descriptor& master, Descriptor& slave) {
  int masterFd, slaveFd;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (::openpty(&masterFd, &slaveFd, nullptr, nullptr, &size) != 0) return false;
  master.Reset(masterFd);
  slave.Reset(slaveFd);
  ::fcntl(masterFd, F_SETFD, FD_CLOEXEC);
  ::fcntl(slaveFd, F_SETFD, FD_CLOEXEC);
  termios mode;
  if (::tcgetattr(slaveFd, &mode) != 0) return false;
  ::cfmakeraw(&mode);
  return ::tcsetattr(slaveFd, TCSANOW, &mode) == 0;
}

struct Stream {
  int fd;
  std::string* sink;
  bool open = true;
};

// False once the stream has ended. A pseudo-terminal's master says EIO when
// the last holder of the slave has closed it.
bool ReadAvailable(Stream& stream, bool& cut) {
  char buffer[1 << 16];
  for (;;) {
    ssize_t count = ::read(stream.fd, buffer, sizeof buffer);
    if (count > 0) {
      size_t room = kCaptureLimit - std::min(kCaptureLimit, stream.sink->size());
      size_t kept = std::min(room, static_cast<size_t>(count));
      stream.sink->append(buffer, kept);
      cut |= kept < static_cast<size_t>(count);
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) return true;
    return false;
  }
}

bool HasExited(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

void Capture(pid_t pid, std::vector<Stream>& streams, std::chrono::milliseconds timeout,
             ChildOutcome& outcome) {
  Clock::time_point deadline = Clock::now() + timeout;
  // Readable once the child has ended, so its end wakes the poll at once.
  Descriptor exitWatch(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  std::optional<Clock::time_point> drainDeadline;
  int waitStatus = 0;
  for (;;) {
    if (!drainDeadline && HasExited(pid)) {
      // Reaped only after this, so the group's number cannot have been
      // handed to anyone else yet.
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &waitStatus, 0);
      drainDeadline = Clock::now() + kDrainAfterExit;
    }
    std::vector<pollfd> watched;
    std::vector<Stream*> owners;
    for (Stream& stream : streams) {
      if (!stream.open) continue;
      watched.push_back(pollfd{stream.fd, POLLIN, 0});
      owners.push_back(&stream);
    }
    Clock::time_point now = Clock::now();
    if (drainDeadline && (watched.empty() || now >= *drainDeadline)) break;
    if (!drainDeadline && exitWatch.valid()) watched.push_back(pollfd{exitWatch.get(), POLLIN, 0});
    if (!drainDeadline && now >= deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &waitStatus, 0);
      outcome.end = ChildTimedOut;
      return;
    }
    if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
    for (size_t i = 0; i < owners.size(); ++i)
      if (watched[i].revents != 0) owners[i]->open = ReadAvailable(*owners[i], outcome.outputCut);
  }
  if (WIFSIGNALED(waitStatus)) {
    outcome.end = ChildSignalled;
    outcome.signal = WTERMSIG(waitStatus);
    outcome.coreDumped = WCOREDUMP(waitStatus);
  } else {
    outcome.end = ChildExited;
    outcome.exitStatus = WEXITSTATUS(waitStatus);
  }
}

ChildOutcome NotStarted(ChildEnd end, std::string why) {
  ChildOutcome outcome;
  outcome.end = end;
  outcome.startFailure = std::move(why);
  return outcome;
}

}  // namespace

ChildOutcome RunChild(const ChildRequest& request) {
  if (request.arguments.empty()) return NotStarted(ChildStartFailed, "no program");
  std::vector<std::string> argumentTexts = request.arguments;
  std::vector<char*> argv = NullTerminated(argumentTexts);
  std::vector<std::string> environmentTexts = request.environment.value_or(
      std::vector<std::string>());
  std::vector<char*> envp = NullTerminated(environmentTexts);

  Descriptor input, inputWrite;
  const char* inputName = request.inputFile ? request.inputFile->c_str() : "/dev/null";
  if (request.inputBytes) {
    if (!MakePipe(input, inputWrite)) return NotStarted(ChildStartFailed, ErrnoText("pipe", errno));
  } else {
    input.Reset(::open(inputName, O_RDONLY | O_CLOEXEC));
    if (!input.valid()) return NotStarted(ChildStartFailed, ErrnoText(inputName, errno));
  }
  Descriptor stdoutRead, stdoutWrite, stderrRead, stderrWrite, reportRead, reportWrite;
  switch (request.console) {
    case ConsolePipe:
      if (!MakePipe(stdoutRead, stdoutWrite))
        return NotStarted(ChildStartFailed, ErrnoText("pipe", errno));
      break;
    case ConsoleTerminal:
      if (!MakeRawTerminal(stdoutRead, stdoutWrite))
        return NotStarted(ChildNoTerminal, ErrnoText("pseudo-terminal", errno));
      break;
    case ConsoleClosedPipe:
      // Every write then fails with EPIPE, or SIGPIPE kills the writer.
      if (!MakePipe(stdoutRead, stdoutWrite))
        return NotStarted(ChildStartFailed, ErrnoText("pipe", errno));
      stdoutRead.Reset();
      break;
    case ConsoleClosed:
      // The child's first open then gets descriptor 1.
      break;
    case ConsoleFull:
      stdoutWrite.Reset(::open("/dev/full", O_WRONLY | O_CLOEXEC));
      if (!stdoutWrite.valid()) return NotStarted(ChildStartFailed, ErrnoText("/dev/full", errno));
      break;
  }
  if (!MakePipe(stderrRead, stderrWrite) || !MakePipe(reportRead, reportWrite))
    return NotStarted(ChildStartFailed, ErrnoText("pipe", errno));

  ChildPlan plan{};
  plan.argv = argv.data();
  plan.envp = request.environment ? envp.data() : environ;
  plan.stdinFd = input.get();
  plan.stdoutFd = stdoutWrite.get();
  plan.stderrFd = stderrWrite.get();
  plan.terminalFd = request.console == ConsoleTerminal ? stdoutWrite.get() : -1;
  plan.directoryFd = request.workingDirectory;
  plan.closedFd = request.closedDescriptor;
  plan.limitFileSize = request.fileSizeLimit.has_value();
  plan.fileSize.rlim_cur = plan.fileSize.rlim_max =
      static_cast<rlim_t>(request.fileSizeLimit.value_or(0));
  plan.limitDescriptors = request.descriptorLimit.has_value();
  plan.descriptors.rlim_cur = plan.descriptors.rlim_max =
      static_cast<rlim_t>(request.descriptorLimit.value_or(0));
  plan.limitStack = request.stackLimit.has_value();
  plan.stack.rlim_cur = plan.stack.rlim_max =
      static_cast<rlim_t>(request.stackLimit.value_or(0));
  plan.asNobody = request.asNobody;
  plan.reportFd = reportWrite.get();
  pid_t pid = ::fork();
  if (pid < 0) return NotStarted(ChildStartFailed, ErrnoText("fork", errno));
  if (pid == 0) BecomeChild(plan);
  // Only the child may hold these, or the streams would never end.
  stdoutWrite.Reset();
  stderrWrite.Reset();
  reportWrite.Reset();

  StageFailure failure{};
  ssize_t reported;
  do {
    reported = ::read(reportRead.get(), &failure, sizeof failure);
  } while (reported < 0 && errno == EINTR);
  if (reported == static_cast<ssize_t>(sizeof failure)) {
    ::waitpid(pid, nullptr, 0);
    std::string why = "cannot start " + request.arguments[0] + " (" +
                      ErrnoText(StageText(failure.stage), failure.error) + ")";
    bool nobodyRefused = failure.stage == StagePrivileges ||
                         (request.asNobody && failure.stage == StageExec &&
                          failure.error == EACCES);
    return NotStarted(nobodyRefused ? ChildNobodyRefused : ChildStartFailed, why);
  }

  // Fed from a thread, so a child that writes much before it reads all
  // cannot stall the capture; one that stops reading ends the feed.
  input.Reset();
  std::thread feed;
  if (request.inputBytes) {
    feed = std::thread([&request, &inputWrite] {
      // Held pending in this thread only: a closed pipe then fails the
      // write instead of ending the test.
      sigset_t pipeSignal;
      ::sigemptyset(&pipeSignal);
      ::sigaddset(&pipeSignal, SIGPIPE);
      ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
      const std::string& bytes = *request.inputBytes;
      size_t done = 0;
      while (done < bytes.size()) {
        ssize_t count = ::write(inputWrite.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += static_cast<size_t>(count);
      }
      inputWrite.Reset();
    });
  }
  ChildOutcome outcome;
  ::fcntl(stderrRead.get(), F_SETFL, O_NONBLOCK);
  std::vector<Stream> streams{{stderrRead.get(), &outcome.standardError}};
  // A console that cannot take output leaves nothing to read.
  if (stdoutRead.valid()) {
    ::fcntl(stdoutRead.get(), F_SETFL, O_NONBLOCK);
    streams.push_back({stdoutRead.get(), &outcome.standardOutput});
  }
  Capture(pid, streams, request.timeout, outcome);
  if (feed.joinable()) feed.join();
  return outcome;
}

ChildOutcome RunCommand(const std::vector<std::string>& arguments) {
  ChildRequest request;
  request.arguments = arguments;
  return RunChild(request);
}
