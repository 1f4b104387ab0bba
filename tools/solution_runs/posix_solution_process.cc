// The POSIX way to run a solution. The judge forks a keeper, and the keeper
// the solution: a session of its own, the limits and a small fixed
// environment set before exec. The keeper is a child subreaper, so every
// descendant the solution leaves behind, even one that left its group
// (setsid, a double fork), becomes the keeper's child; when the solution
// ends, or the judge asks, it kills the group, then every child it has
// until it has none, and reports the solution's status and the whole
// tree's usage. Meanwhile the judge waits on the output pipe and the
// keeper's report, waking only to look at the clocks and the memory.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/posix/descriptors.h"
#include "platform/posix/interruption_cleanup.h"
#include "tools/solution_runs/solution_process.h"
#include "util/posix_default_signals.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest the judge sleeps while the solution runs quietly: the memory
// is looked at this often, and the CPU time at least this often.
constexpr int64_t kLongestLookMilliseconds = 20;
// How long a keeper asked to stop may take to kill everything.
constexpr int64_t kLongestKeeperStop = 5000;

using platform::Descriptor;
using platform::MakePipe;

// What the keeper and the solution tell the judge, one whole record per
// write, so that records from both never mix.
enum ReportKind : int32_t {
  ReportStarted,     // value: the solution's process
  ReportExecFailed,  // value: errno of the step that failed
  ReportEnded,       // value: the solution's wait status
};

struct Report {
  int32_t kind;
  int32_t value;
  int64_t cpuMicroseconds;  // of every process of the tree
  int64_t peakKibibytes;    // of the largest
};

// Everything the child needs, made before fork: the judge may run several
// solutions from several threads, so after fork only async-signal-safe
// calls are made.
struct ChildPlan {
  const char* program;
  char* const* argv;
  char* const* envp;
  int inputFd;
  int outputFd;
  int nullFd;
  int directoryFd;
  int reportFd;
  pid_t judge;
  rlimit cpu;
  rlimit addressSpace;
  rlimit fileSize;
  rlimit stack;
};

void Send(int fd, const Report& report) {
  ssize_t ignored = ::write(fd, &report, sizeof report);
  (void)ignored;
}

[[noreturn]] void ReportAndExit(int reportFd) {
  Send(reportFd, Report{ReportExecFailed, errno, 0, 0});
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
      ::setrlimit(RLIMIT_FSIZE, &plan.fileSize) != 0 ||
      ::setrlimit(RLIMIT_STACK, &plan.stack) != 0)
    ReportAndExit(plan.reportFd);
  RestoreDefaultSignals();
  ::execve(plan.program, plan.argv, plan.envp);
  ReportAndExit(plan.reportFd);
}

// Digits of a number into text, by hand: no call that may allocate after
// the fork. Returns where the text ends.
char* PutNumber(char* at, long number) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0 && count < 23);
  while (count > 0) *at++ = digits[--count];
  *at = '\0';
  return at;
}

// Calls each on every number of the text, a list of processes; a number
// cut by the end of a block goes on in the next.
template <typename Each>
void ForEachNumber(const char* text, ssize_t length, long* number, bool* inNumber, Each each) {
  for (ssize_t k = 0; k < length; ++k) {
    if (text[k] >= '0' && text[k] <= '9') {
      *number = *number * 10 + (text[k] - '0');
      *inNumber = true;
      continue;
    }
    if (*inNumber) each(*number);
    *number = 0;
    *inNumber = false;
  }
}

// The parent of a process, from /proc/PID/stat: the field after the
// name in parentheses, which may itself hold any byte.
long ParentOf(const char* pid) {
  char name[64] = "/proc/";
  std::strcat(name, pid);
  std::strcat(name, "/stat");
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char text[1024];
  const ssize_t length = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (length <= 0) return -1;
  text[length] = '\0';
  const char* end = std::strrchr(text, ')');
  if (end == nullptr || end[1] != ' ' || end[2] == '\0' || end[3] != ' ') return -1;
  long parent = 0;
  for (const char* digit = end + 4; *digit >= '0' && *digit <= '9'; ++digit)
    parent = parent * 10 + (*digit - '0');
  return parent;
}

// Where the kernel keeps no list of children, every process is looked at.
bool KillEveryChildFound() {
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return false;
  const long self = ::getpid();
  bool any = false;
  alignas(8) char block[4096];
  for (long length; (length = ::syscall(SYS_getdents64, proc, block, sizeof block)) > 0;) {
    for (long at = 0; at < length;) {
      const auto* entry = reinterpret_cast<const dirent64*>(block + at);
      at += entry->d_reclen;
      if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
      if (ParentOf(entry->d_name) != self) continue;
      long pid = 0;
      for (const char* digit = entry->d_name; *digit != '\0'; ++digit)
        pid = pid * 10 + (*digit - '0');
      ::kill(static_cast<pid_t>(pid), SIGKILL);
      any = true;
    }
  }
  ::close(proc);
  return any;
}

// Kills every child the keeper has now; true if it had any.
bool KillEveryChild() {
  char name[64] = "/proc/self/task/";
  std::strcat(PutNumber(name + std::strlen(name), ::getpid()), "/children");
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return KillEveryChildFound();
  bool any = false;
  char text[4096];
  long pid = 0;
  bool inNumber = false;
  const auto killOne = [&any](long child) {
    ::kill(static_cast<pid_t>(child), SIGKILL);
    any = true;
  };
  for (ssize_t length; (length = ::read(fd, text, sizeof text)) > 0;)
    ForEachNumber(text, length, &pid, &inNumber, killOne);
  if (inNumber) killOne(pid);
  ::close(fd);
  return any;
}

int64_t Microseconds(const timeval& time) {
  return int64_t{time.tv_sec} * 1000000 + time.tv_usec;
}

// The keeper, between the judge and the solution. Its signals, blocked
// since the fork, are taken one at a time: a child's end, the judge's word
// to stop, or an ending signal from the terminal that the judge would
// heed too.
[[noreturn]] void BecomeKeeper(const ChildPlan& plan) {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  ::sigaction(SIGCHLD, &defaultAction, nullptr);
  // A judge gone before the report is read must not end the keeper by it.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
  sigset_t waited;
  ::sigemptyset(&waited);
  ::sigaddset(&waited, SIGCHLD);
  ::sigaddset(&waited, kKeeperStopSignal);
  sigset_t ignored;
  ::sigemptyset(&ignored);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction now {};
    // One the judge ignores (nohup), the keeper ignores: blocked, it would
    // still be queued.
    ::sigaction(signalNumber, nullptr, &now);
    ::sigaddset(now.sa_handler == SIG_IGN ? &ignored : &waited, signalNumber);
  }
  ::sigprocmask(SIG_BLOCK, &waited, nullptr);
  ::sigprocmask(SIG_UNBLOCK, &ignored, nullptr);
  // Killed with the judge, it still takes the solution along.
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0 ||
      ::prctl(PR_SET_PDEATHSIG, kKeeperStopSignal) != 0 ||
      ::getppid() != plan.judge)
    ReportAndExit(plan.reportFd);
  const pid_t solution = ::fork();
  if (solution == 0) BecomeSolution(plan);
  if (solution < 0) ReportAndExit(plan.reportFd);
  Send(plan.reportFd, Report{ReportStarted, static_cast<int32_t>(solution), 0, 0});

  int solutionStatus = 0;
  bool solutionReaped = false;
  bool stopping = false;
  for (;;) {
    int status = 0;
    pid_t ended;
    while ((ended = ::waitpid(-1, &status, WNOHANG)) > 0) {
      if (ended != solution) continue;
      solutionStatus = status;
      solutionReaped = true;
    }
    if (ended < 0 && errno == ECHILD) break;
    if (solutionReaped || stopping) {
      // Its group first, then whatever has come to the keeper.
      if (!solutionReaped) ::kill(solution, SIGKILL);
      ::kill(-solution, SIGKILL);
      KillEveryChild();
      stopping = true;
    }
    siginfo_t info;
    // Timed: a child adopted from a process that died without reaching the
    // keeper brings no signal of its own.
    const timespec wait{0, 10 * 1000 * 1000};
    const int taken = ::sigtimedwait(&waited, &info, stopping ? &wait : nullptr);
    if (taken > 0 && taken != SIGCHLD) stopping = true;
  }
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  Send(plan.reportFd, Report{ReportEnded, solutionStatus,
                             Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime),
                             usage.ru_maxrss});
  ::_exit(0);
}

constexpr char kKeeperArgument[] = "--keep-solution";
// "/proc/self/exe" once the judge's main asked for keepers of its own
// program and the system has that name; empty: keepers are forks.
const char* keeperProgram = nullptr;
// In the keeper's arguments: the judge, five descriptors, then the low and
// high sides of four limits.
constexpr int kKeeperNumbers = 14;

// The plan as the keeper program's arguments: the numbers, the program, the
// count of the environment's variables and each, then the solution's
// arguments.
std::vector<std::string> KeeperArguments(const ChildPlan& plan) {
  std::vector<std::string> words = {"diepath-judge", kKeeperArgument};
  for (long long value : {static_cast<long long>(plan.judge), static_cast<long long>(plan.inputFd),
                          static_cast<long long>(plan.outputFd), static_cast<long long>(plan.nullFd),
                          static_cast<long long>(plan.directoryFd),
                          static_cast<long long>(plan.reportFd)})
    words.push_back(std::to_string(value));
  for (const rlimit& limit : {plan.cpu, plan.addressSpace, plan.fileSize, plan.stack}) {
    words.push_back(std::to_string(limit.rlim_cur));
    words.push_back(std::to_string(limit.rlim_max));
  }
  words.push_back(plan.program);
  size_t variables = 0;
  while (plan.envp[variables] != nullptr) ++variables;
  words.push_back(std::to_string(variables));
  for (size_t k = 0; k < variables; ++k) words.push_back(plan.envp[k]);
  for (size_t k = 0; plan.argv[k] != nullptr; ++k) words.push_back(plan.argv[k]);
  return words;
}

// A vfork: the keeper shares the judge's memory only until its exec, and
// makes nothing but system calls till then. The five descriptors it is
// handed lose close-on-exec in its own table alone.
pid_t SpawnKeeper(const ChildPlan* plan, char* const* argv) {
  const pid_t child = ::vfork();
  if (child != 0) return child;
  ::fcntl(plan->inputFd, F_SETFD, 0);
  ::fcntl(plan->outputFd, F_SETFD, 0);
  ::fcntl(plan->nullFd, F_SETFD, 0);
  ::fcntl(plan->directoryFd, F_SETFD, 0);
  ::fcntl(plan->reportFd, F_SETFD, 0);
  ::execve(keeperProgram, argv, environ);
  ReportAndExit(plan->reportFd);
}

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

// Reads what the pipe holds now, keeping up to limit bytes of it, a
// bounded amount at a time, so that a fast writer cannot keep the clock
// from being looked at; false at its end. Output stops a little past the
// limit; what drains is read on and thrown away.
bool ReadAvailable(int fd, int64_t limit, bool drains, std::string* kept, int64_t* total) {
  char block[65536];
  for (int blocks = 0; blocks < 64 && (drains || *total <= limit); ++blocks) {
    const ssize_t count = ::read(fd, block, sizeof block);
    if (count > 0) {
      const int64_t room = limit - static_cast<int64_t>(kept->size());
      if (room > 0) kept->append(block, static_cast<size_t>(std::min<int64_t>(room, count)));
      *total += count;
      continue;
    }
    if (count == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
  return true;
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

// Reads every record the pipe holds now; false at its end.
bool ReadReports(int fd, Report* started, Report* ended, int* execError) {
  for (;;) {
    Report report{};
    const ssize_t count = ::read(fd, &report, sizeof report);
    if (count == 0) return false;
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    if (count != sizeof report) continue;  // a whole record or nothing
    if (report.kind == ReportStarted) *started = report;
    if (report.kind == ReportExecFailed && *execError == 0) *execError = report.value;
    if (report.kind == ReportEnded) *ended = report;
  }
}

// A small file of /proc, whole; empty when it is gone.
std::string ProcText(const std::string& name) {
  std::string text;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char block[4096];
  for (ssize_t length; (length = ::read(fd, block, sizeof block)) > 0;)
    text.append(block, static_cast<size_t>(length));
  ::close(fd);
  return text;
}

struct ProcessTicks {
  int64_t own = 0;       // its utime and stime
  int64_t children = 0;  // its cutime and cstime: the children it reaped
};

// From /proc/PID/stat, fields 14 to 17, counted after the name in
// parentheses, which may itself hold blanks.
ProcessTicks TicksOf(long pid) {
  ProcessTicks ticks;
  const std::string text = ProcText("/proc/" + std::to_string(pid) + "/stat");
  const size_t name = text.rfind(')');
  if (name == std::string::npos) return ticks;
  long long field[15] = {};
  char state = 0;
  if (std::sscanf(text.c_str() + name + 1,
                  " %c %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld",
                  &state, &field[1], &field[2], &field[3], &field[4], &field[5], &field[6],
                  &field[7], &field[8], &field[9], &field[10], &field[11], &field[12],
                  &field[13], &field[14]) != 15)
    return ticks;
  ticks.own = field[11] + field[12];
  ticks.children = field[13] + field[14];
  return ticks;
}

std::vector<long> ChildrenOf(long pid) {
  std::vector<long> children;
  const std::string text =
      ProcText("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  long number = 0;
  bool inNumber = false;
  ForEachNumber(text.data(), static_cast<ssize_t>(text.size()), &number, &inNumber,
                [&children](long child) { children.push_back(child); });
  if (inNumber) children.push_back(number);
  return children;
}

struct TreeUsage {
  int64_t cpuMilliseconds = 0;
  int64_t largestResidentBytes = 0;
};

// The whole tree the keeper keeps: the CPU time of what it has reaped and
// of every process still there with what each has reaped, and the resident
// memory of the largest process, as the peak at the end counts it. One that
// ends between two reads is missed until the next look.
TreeUsage TreeUsageNow(pid_t keeper, pid_t solution) {
  static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  // No more processes are looked at than a look may cost.
  constexpr size_t kMostProcesses = 256;
  TreeUsage usage;
  int64_t ticks = TicksOf(keeper).children;
  std::vector<long> tree = ChildrenOf(keeper);
  // Where the kernel lists no children, the solution's own process at least.
  if (tree.empty()) tree.push_back(solution);
  for (size_t k = 0; k < tree.size() && k < kMostProcesses; ++k) {
    const ProcessTicks process = TicksOf(tree[k]);
    ticks += process.own + process.children;
    usage.largestResidentBytes =
        std::max(usage.largestResidentBytes, ResidentBytes(static_cast<pid_t>(tree[k])));
    for (long child : ChildrenOf(tree[k])) tree.push_back(child);
  }
  usage.cpuMilliseconds = ticksPerSecond > 0 ? ticks * 1000 / ticksPerSecond : 0;
  return usage;
}

}  // namespace

std::vector<std::string> SolutionEnvironment(const std::string& workingDirectory) {
  return {"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C", "HOME=" + workingDirectory,
          "TMPDIR=" + workingDirectory};
}

SolutionRun RunSolution(const SolutionRequest& request) {
  if (request.command.empty()) return NotStarted("no program");
  std::vector<std::string> command = request.command;
  const std::string program = FoundProgram(command[0]);
  if (program.empty()) return NotStarted(ErrnoText(command[0], ENOENT));
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::error_code error;
  const std::string folder =
      std::filesystem::absolute(request.workingDirectory, error).lexically_normal().string();
  std::vector<std::string> environment = SolutionEnvironment(error ? request.workingDirectory : folder);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  Descriptor input(::open(request.inputFile.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.LiftAboveStandard()) return NotStarted(ErrnoText(request.inputFile, errno));
  // Standard error, kept or thrown away.
  Descriptor errorRead, errorWrite;
  if (request.errorBytes > 0) {
    if (!MakePipe(errorRead, errorWrite)) return NotStarted(ErrnoText("pipe", errno));
  } else {
    errorWrite.Reset(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  }
  Descriptor directory(
      ::open(request.workingDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!errorWrite.LiftAboveStandard() || !directory.LiftAboveStandard())
    return NotStarted(ErrnoText(request.workingDirectory, errno));
  Descriptor outputRead, outputWrite, reportRead, reportWrite;
  if (!MakePipe(outputRead, outputWrite) || !MakePipe(reportRead, reportWrite))
    return NotStarted(ErrnoText("pipe", errno));

  const SolutionLimits& limits = request.limits;
  const ChildPlan plan{program.c_str(),
                       argv.data(),
                       envp.data(),
                       input.get(),
                       outputWrite.get(),
                       errorWrite.get(),
                       directory.get(),
                       reportWrite.get(),
                       ::getpid(),
                       CpuLimit(limits.cpuMilliseconds),
                       AddressSpaceLimit(limits.memoryBytes),
                       rlimit{Rounded(limits.outputBytes), Rounded(limits.outputBytes)},
                       StackLimit(limits.memoryBytes)};
  CleanUpOnInterruption();
  // Blocked over the fork, so that no handler runs before the keeper is
  // held, and the keeper starts with them blocked.
  sigset_t blocked = InterruptionSignals();
  ::sigaddset(&blocked, SIGCHLD);
  ::sigaddset(&blocked, kKeeperStopSignal);
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
  const Clock::time_point started = Clock::now();
  std::vector<std::string> keeperWords;
  std::vector<char*> keeperArgv;
  if (keeperProgram != nullptr) {
    keeperWords = KeeperArguments(plan);
    for (std::string& word : keeperWords) keeperArgv.push_back(word.data());
    keeperArgv.push_back(nullptr);
  }
  const pid_t keeper =
      keeperProgram != nullptr ? SpawnKeeper(&plan, keeperArgv.data()) : ::fork();
  if (keeper == 0) BecomeKeeper(plan);
  const int slot = keeper > 0 ? HoldRun(keeper) : -1;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (keeper < 0) return NotStarted(ErrnoText("fork", errno));
  outputWrite.Reset();
  errorWrite.Reset();
  reportWrite.Reset();
  ::fcntl(outputRead.get(), F_SETFL, O_NONBLOCK);
  ::fcntl(reportRead.get(), F_SETFL, O_NONBLOCK);
  if (errorRead.valid()) ::fcntl(errorRead.get(), F_SETFL, O_NONBLOCK);

  SolutionRun run;
  run.end = SolutionExited;
  Report startedReport{-1, 0, 0, 0};
  Report endedReport{-1, 0, 0, 0};
  int execError = 0;
  bool outputOpen = true;
  bool errorOpen = errorRead.valid();
  int64_t errorTotal = 0;
  bool reportOpen = true;
  bool stopAsked = false;
  int64_t outputTotal = 0;
  auto stop = [&](SolutionEnd end) {
    if (stopAsked) return;
    stopAsked = true;
    if (run.end == SolutionExited) run.end = end;
    ::kill(keeper, kKeeperStopSignal);
  };
  int64_t stopAskedAt = 0;
  while (reportOpen) {
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    int64_t sleep = kLongestLookMilliseconds;
    if (stopAsked && stopAskedAt == 0) stopAskedAt = std::max<int64_t>(elapsed, 1);
    // A keeper that cannot end what it keeps must not hold the judge: it
    // goes, and what it could not kill is left to the system.
    if (stopAsked && elapsed - stopAskedAt > kLongestKeeperStop) ::kill(keeper, SIGKILL);
    if (!stopAsked) {
      if (elapsed >= limits.wallMilliseconds) {
        stop(SolutionWallLimit);
        continue;
      }
      const TreeUsage usage =
          startedReport.kind == ReportStarted ? TreeUsageNow(keeper, startedReport.value) : TreeUsage();
      const int64_t cpu = usage.cpuMilliseconds;
      if (cpu > limits.cpuMilliseconds) {
        stop(SolutionCpuLimit);
        continue;
      }
      if (usage.largestResidentBytes > limits.memoryBytes) {
        stop(SolutionMemoryLimit);
        continue;
      }
      // One process spends CPU time no faster than the clock: not later
      // than either limit could be reached.
      sleep = std::min({sleep, limits.wallMilliseconds - elapsed,
                        limits.cpuMilliseconds - cpu + 1});
    }
    pollfd watched[3] = {{reportRead.get(), POLLIN, 0},
                         {outputOpen ? outputRead.get() : -1, POLLIN, 0},
                         {errorOpen ? errorRead.get() : -1, POLLIN, 0}};
    const int ready = ::poll(watched, 3, static_cast<int>(std::max<int64_t>(sleep, 1)));
    if (ready < 0 && errno != EINTR) break;
    if (errorOpen && watched[2].revents != 0)
      errorOpen = ReadAvailable(errorRead.get(), request.errorBytes, true, &run.error, &errorTotal);
    if (outputOpen && watched[1].revents != 0) {
      outputOpen = ReadAvailable(outputRead.get(), limits.outputBytes, false, &run.output, &outputTotal);
      if (outputTotal > limits.outputBytes) {
        stop(SolutionOutputLimit);
        // Nothing more is read: the writer is stopped, not waited on.
        outputRead.Reset();
        outputOpen = false;
      }
    }
    if (watched[0].revents != 0) {
      reportOpen = ReadReports(reportRead.get(), &startedReport, &endedReport, &execError);
      if (startedReport.kind == ReportStarted) SetRunGroup(slot, startedReport.value);
      if (execError != 0) stop(SolutionNotStarted);
    }
  }
  // Everything of the solution is gone once the keeper has ended: what it
  // wrote is all in the pipe.
  int keeperStatus = 0;
  while (::waitpid(keeper, &keeperStatus, 0) < 0 && errno == EINTR) {
  }
  ReleaseRun(slot);
  run.wallMilliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
  if (execError != 0 || startedReport.kind != ReportStarted) {
    const int why = execError != 0 ? execError : ECHILD;
    return NotStarted(ErrnoText(request.command[0], why));
  }
  // The keeper itself was killed: the solution was, at the latest, with it.
  if (endedReport.kind != ReportEnded) endedReport = Report{ReportEnded, SIGKILL, 0, 0};
  // Its writers are gone, but the pipe may hold more than one read takes.
  for (int64_t earlier = -1; outputOpen && run.end == SolutionExited && earlier != outputTotal;) {
    earlier = outputTotal;
    outputOpen = ReadAvailable(outputRead.get(), limits.outputBytes, false, &run.output, &outputTotal);
  }
  for (int64_t earlier = -1; errorOpen && earlier != errorTotal;) {
    earlier = errorTotal;
    errorOpen = ReadAvailable(errorRead.get(), request.errorBytes, true, &run.error, &errorTotal);
  }
  run.errorCut = errorTotal > request.errorBytes;
  const int status = endedReport.value;
  run.cpuMilliseconds = endedReport.cpuMicroseconds / 1000;
  run.peakMemoryBytes = endedReport.peakKibibytes * 1024;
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

bool KeepsSolution(int argc, char** argv) {
  return argc > 1 && std::strcmp(argv[1], kKeeperArgument) == 0;
}

void RunKeeper(int argc, char** argv) {
  if (argc < 2 + kKeeperNumbers + 2) ::_exit(127);
  unsigned long long number[kKeeperNumbers];
  for (int k = 0; k < kKeeperNumbers; ++k) number[k] = std::strtoull(argv[2 + k], nullptr, 10);
  ChildPlan plan{};
  plan.judge = static_cast<pid_t>(number[0]);
  plan.inputFd = static_cast<int>(number[1]);
  plan.outputFd = static_cast<int>(number[2]);
  plan.nullFd = static_cast<int>(number[3]);
  plan.directoryFd = static_cast<int>(number[4]);
  plan.reportFd = static_cast<int>(number[5]);
  plan.cpu = {static_cast<rlim_t>(number[6]), static_cast<rlim_t>(number[7])};
  plan.addressSpace = {static_cast<rlim_t>(number[8]), static_cast<rlim_t>(number[9])};
  plan.fileSize = {static_cast<rlim_t>(number[10]), static_cast<rlim_t>(number[11])};
  plan.stack = {static_cast<rlim_t>(number[12]), static_cast<rlim_t>(number[13])};
  int next = 2 + kKeeperNumbers;
  plan.program = argv[next++];
  const long variables = std::strtol(argv[next++], nullptr, 10);
  if (variables < 0 || variables >= argc - next) ::_exit(127);
  std::vector<char*> environment(argv + next, argv + next + variables);
  environment.push_back(nullptr);
  plan.envp = environment.data();
  plan.argv = argv + next + variables;
  // Not the solution's: as in the judge, they close when it starts.
  for (int fd : {plan.inputFd, plan.outputFd, plan.nullFd, plan.directoryFd, plan.reportFd})
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  BecomeKeeper(plan);
}

void StartKeepersAsThisProgram() {
  if (::access("/proc/self/exe", X_OK) == 0) keeperProgram = "/proc/self/exe";
}
