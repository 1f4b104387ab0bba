// The POSIX way to run a solution: fork, a session of its own (so that one
// signal reaches everything it starts), limits set in the child before exec,
// standard output read as it comes, the wall clock and the resident memory
// watched meanwhile, and the whole group killed before the child is reaped,
// while its number cannot yet name another group.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tools/solution_process.h"
#include "util/posix_default_signals.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often the clock and the memory are looked at while the solution is
// quiet.
constexpr int kWatchMilliseconds = 5;

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }

 private:
  int fd_;
};

bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  readEnd.Reset(ends[0]);
  writeEnd.Reset(ends[1]);
  return true;
}

// Everything the child needs, made before fork: after it the child makes
// only async-signal-safe calls, bar execvp's search of PATH.
struct ChildPlan {
  char* const* argv;
  int inputFd;
  int outputFd;
  int nullFd;
  int directoryFd;
  int reportFd;
  rlimit cpu;
  rlimit addressSpace;
  rlimit fileSize;
};

[[noreturn]] void ReportAndExit(int reportFd) {
  int error = errno;
  ssize_t ignored = ::write(reportFd, &error, sizeof error);
  (void)ignored;
  ::_exit(127);
}

[[noreturn]] void BecomeSolution(const ChildPlan& plan) {
  if (::setsid() < 0) ReportAndExit(plan.reportFd);
  if (::dup2(plan.inputFd, 0) < 0 || ::dup2(plan.outputFd, 1) < 0 ||
      ::dup2(plan.nullFd, 2) < 0 || ::fchdir(plan.directoryFd) != 0)
    ReportAndExit(plan.reportFd);
  const rlimit noCore{0, 0};
  if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_CPU, &plan.cpu) != 0 ||
      ::setrlimit(RLIMIT_AS, &plan.addressSpace) != 0 ||
      ::setrlimit(RLIMIT_FSIZE, &plan.fileSize) != 0)
    ReportAndExit(plan.reportFd);
  RestoreDefaultSignals();
  ::execvp(plan.argv[0], plan.argv);
  ReportAndExit(plan.reportFd);
}

rlim_t Rounded(int64_t value) { return static_cast<rlim_t>(value < 0 ? 0 : value); }

// A backstop only: the CPU time is judged from the usage, so the limit
// stops a spinning program a second after it is over.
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

int64_t ResidentBytes(pid_t pid) {
  char name[64];
  std::snprintf(name, sizeof name, "/proc/%d/statm", static_cast<int>(pid));
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;  // no /proc: the usage after the end decides
  char text[128];
  const ssize_t length = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (length <= 0) return 0;
  text[length] = '\0';
  long long pages = 0;
  long long resident = 0;
  if (std::sscanf(text, "%lld %lld", &pages, &resident) != 2) return 0;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// Reads what the pipe holds now, up to a little past the limit and a
// bounded amount at a time, so that a fast writer cannot keep the clock
// from being looked at; false at its end.
bool ReadAvailable(int fd, int64_t limit, SolutionRun* run, int64_t* total) {
  char block[65536];
  for (int blocks = 0; blocks < 64 && *total <= limit; ++blocks) {
    const ssize_t count = ::read(fd, block, sizeof block);
    if (count > 0) {
      const int64_t room = limit - static_cast<int64_t>(run->output.size());
      if (room > 0) run->output.append(block, static_cast<size_t>(std::min<int64_t>(room, count)));
      *total += count;
      continue;
    }
    if (count == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
  return true;
}

int64_t Milliseconds(const timeval& time) {
  return int64_t{time.tv_sec} * 1000 + time.tv_usec / 1000;
}

void KillGroup(pid_t pid) {
  ::kill(-pid, SIGKILL);
  // Before its own session began, the group was not yet its.
  ::kill(pid, SIGKILL);
}

// The group of the solution now running, for the handler below: a judge
// stopped from its terminal or by a signal takes the solution with it, which
// in its own session would get neither the terminal's signal nor a hangup.
volatile sig_atomic_t runningGroup = 0;

extern "C" void KillRunningAndEnd(int signalNumber) {
  const pid_t group = runningGroup;
  if (group > 0) KillGroup(group);
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

void EndWithTheJudge() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = KillRunningAndEnd;
  ::sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction before {};
    // One the judge was started to ignore stays ignored.
    if (::sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
      continue;
    ::sigaction(signalNumber, &action, nullptr);
  }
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

}  // namespace

SolutionRun RunSolution(const SolutionRequest& request) {
  if (request.command.empty()) return NotStarted("no program");
  std::vector<std::string> command = request.command;
  // The program is started in its working directory; a path given from here
  // must still reach it.
  if (command[0].find('/') != std::string::npos) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(command[0], error);
    if (error) return NotStarted(command[0] + ": " + error.message());
    command[0] = absolute.string();
  }
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  Descriptor input(::open(request.inputFile.c_str(), O_RDONLY | O_CLOEXEC));
  if (input.get() < 0) return NotStarted(ErrnoText(request.inputFile, errno));
  Descriptor null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  Descriptor directory(
      ::open(request.workingDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (null.get() < 0 || directory.get() < 0)
    return NotStarted(ErrnoText(request.workingDirectory, errno));
  Descriptor outputRead, outputWrite, reportRead, reportWrite;
  if (!MakePipe(outputRead, outputWrite) || !MakePipe(reportRead, reportWrite))
    return NotStarted(ErrnoText("pipe", errno));

  const SolutionLimits& limits = request.limits;
  const ChildPlan plan{argv.data(),
                       input.get(),
                       outputWrite.get(),
                       null.get(),
                       directory.get(),
                       reportWrite.get(),
                       CpuLimit(limits.cpuMilliseconds),
                       AddressSpaceLimit(limits.memoryBytes),
                       rlimit{Rounded(limits.outputBytes), Rounded(limits.outputBytes)}};
  EndWithTheJudge();
  // Blocked over the fork, so that no handler runs before the number of
  // the group is known.
  sigset_t ending, before;
  ::sigemptyset(&ending);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaddset(&ending, signalNumber);
  ::sigprocmask(SIG_BLOCK, &ending, &before);
  const Clock::time_point started = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) BecomeSolution(plan);
  if (pid > 0) runningGroup = pid;
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  if (pid < 0) return NotStarted(ErrnoText("fork", errno));
  outputWrite.Close();
  reportWrite.Close();

  // The report pipe ends at exec, or brings the reason it failed.
  int childError = 0;
  ssize_t reported;
  do {
    reported = ::read(reportRead.get(), &childError, sizeof childError);
  } while (reported < 0 && errno == EINTR);
  if (reported == sizeof childError) {
    KillGroup(pid);
    ::waitpid(pid, nullptr, 0);
    runningGroup = 0;
    return NotStarted(ErrnoText(request.command[0], childError));
  }

  SolutionRun run;
  run.end = SolutionExited;
  ::fcntl(outputRead.get(), F_SETFL, O_NONBLOCK);
  bool outputOpen = true;
  int64_t outputTotal = 0;
  const auto wallLimit = std::chrono::milliseconds(limits.wallMilliseconds);
  for (;;) {
    pollfd watched{outputRead.get(), POLLIN, 0};
    if (outputOpen) {
      ::poll(&watched, 1, kWatchMilliseconds);
      outputOpen = ReadAvailable(outputRead.get(), limits.outputBytes, &run, &outputTotal);
    } else {
      ::poll(nullptr, 0, kWatchMilliseconds);
    }
    if (outputTotal > limits.outputBytes) {
      run.end = SolutionOutputLimit;
      break;
    }
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid)
      break;
    if (Clock::now() - started >= wallLimit) {
      run.end = SolutionWallLimit;
      break;
    }
    if (ResidentBytes(pid) > limits.memoryBytes) {
      run.end = SolutionMemoryLimit;
      break;
    }
  }
  // Whatever it left behind dies with it; its number stays its own until
  // it is reaped.
  KillGroup(pid);
  int status = 0;
  rusage usage{};
  // Once reaped, the number may name another process: no handler between.
  ::sigprocmask(SIG_BLOCK, &ending, nullptr);
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  runningGroup = 0;
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  run.wallMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             Clock::now() - started)
                             .count();
  run.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  run.peakMemoryBytes = int64_t{usage.ru_maxrss} * 1024;
  // What it wrote before it ended; a descendant that left the group and
  // still holds the pipe is not waited for.
  if (outputOpen && run.end == SolutionExited)
    ReadAvailable(outputRead.get(), limits.outputBytes, &run, &outputTotal);
  if (run.end == SolutionExited) {
    if (outputTotal > limits.outputBytes)
      run.end = SolutionOutputLimit;
    else if (run.cpuMilliseconds > limits.cpuMilliseconds ||
             (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU))
      run.end = SolutionCpuLimit;
    else if (run.peakMemoryBytes > limits.memoryBytes)
      run.end = SolutionMemoryLimit;
    else if (WIFSIGNALED(status))
      run.end = SolutionSignalled;
  }
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}
