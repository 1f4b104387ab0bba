// The POSIX way to run a child. The caller forks a keeper, and the keeper
// the child: a session of its own, its streams, limits and environment set
// before exec. The keeper is a child subreaper, so every descendant the
// child leaves behind, even one that left its group (setsid, a double
// fork), becomes the keeper's child; when the child ends, or the caller
// asks, it kills the group, then every child it has until it has none, and
// reports the child's status and the whole tree's usage. Meanwhile the
// caller waits on the output pipes and the keeper's report, waking only to
// look at the clocks and the memory when they are limited.

#include "platform/posix/child_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/posix/descriptors.h"
#include "platform/posix/interruption_cleanup.h"
#include "util/posix_default_signals.h"

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The longest the caller sleeps while a watched child runs quietly: the
// memory is looked at this often, and the CPU time at least this often.
constexpr int64_t kLongestLookMilliseconds = 20;
// How long a keeper asked to stop may take to kill everything.
constexpr int64_t kLongestKeeperStop = 5000;
// More limits than any caller sets.
constexpr int kMostLimits = 8;

// What the keeper and the child tell the caller, one whole record per
// write, so that records from both never mix.
enum ReportKind : int32_t {
  ReportStarted,  // value: the child's process
  ReportFailed,   // value: errno of the step that failed; stage: which
  ReportEnded,    // value: the child's wait status
};

struct Report {
  int32_t kind;
  int32_t value;
  int32_t stage;
  int32_t unused;
  int64_t cpuMicroseconds;  // of every process of the tree
  int64_t peakKibibytes;    // of the largest
};

// Everything the keeper and the child need, made before fork: runs may go
// on from several threads, so after fork only async-signal-safe calls are
// made.
struct ChildPlan {
  const char* program;
  char* const* argv;
  char* const* envp;
  int inputFd;
  int outputFd;    // -1: descriptor 1 stays closed
  int errorFd;
  int terminalFd;  // -1 unless output is a pseudo-terminal
  int directoryFd;  // -1: the caller's
  int closedFd;
  int reportFd;
  pid_t parent;
  int umask;  // -1: the caller's
  int asNobody;
  int limitCount;
  ChildLimit limits[kMostLimits];
};

void Send(int fd, const Report& report) {
  ssize_t ignored = ::write(fd, &report, sizeof report);
  (void)ignored;
}

[[noreturn]] void ReportAndExit(int reportFd, ChildStage stage) {
  Send(reportFd, Report{ReportFailed, errno, static_cast<int32_t>(stage), 0, 0, 0});
  ::_exit(127);
}

[[noreturn]] void BecomeChild(const ChildPlan& plan) {
  // Its own session and process group, so that all of it can be killed.
  if (::setsid() < 0) ReportAndExit(plan.reportFd, ChildStage::Session);
  if (plan.terminalFd >= 0 && ::ioctl(plan.terminalFd, TIOCSCTTY, 0) != 0)
    ReportAndExit(plan.reportFd, ChildStage::Terminal);
  if (::dup2(plan.inputFd, 0) < 0 || ::dup2(plan.errorFd, 2) < 0 ||
      (plan.outputFd >= 0 ? ::dup2(plan.outputFd, 1) < 0 : ::close(1) != 0))
    ReportAndExit(plan.reportFd, ChildStage::Redirect);
  if (plan.closedFd >= 0) ::close(plan.closedFd);
  if (plan.directoryFd >= 0 && ::fchdir(plan.directoryFd) != 0)
    ReportAndExit(plan.reportFd, ChildStage::Directory);
  if (plan.umask >= 0) ::umask(static_cast<mode_t>(plan.umask));
  // A crash must not drop a core file among anyone's files.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  for (int k = 0; k < plan.limitCount; ++k)
    if (::setrlimit(static_cast<__rlimit_resource_t>(plan.limits[k].resource),
                    &plan.limits[k].value) != 0)
      ReportAndExit(plan.reportFd, ChildStage::Limit);
  RestoreDefaultSignals();
  if (plan.asNobody != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyId) != 0 ||
                             ::setuid(kNobodyId) != 0))
    ReportAndExit(plan.reportFd, ChildStage::Privileges);
  ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);  // descriptors the caller had
  ::execve(plan.program, plan.argv, plan.envp);
  ReportAndExit(plan.reportFd, ChildStage::Exec);
}

// The keeper holds only what the child needs: a forked one would else keep
// open the pipes of runs other threads are starting, and of this run the
// caller's end of standard input.
void CloseAllBut(const ChildPlan& plan) {
  int kept[7] = {plan.inputFd, plan.outputFd, plan.errorFd, plan.terminalFd,
                 plan.directoryFd, plan.reportFd, -1};
  std::sort(kept, kept + 7);
  unsigned from = 3;
  for (int fd : kept) {
    if (fd < static_cast<int>(from)) continue;
    if (static_cast<unsigned>(fd) > from) ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
    from = static_cast<unsigned>(fd) + 1;
  }
  ::close_range(from, ~0U, 0);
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

// The keeper, between the caller and the child. Its signals, blocked
// since the fork, are taken one at a time: a child's end, the caller's
// word to stop, or an ending signal from the terminal that the caller
// would heed too.
[[noreturn]] void BecomeKeeper(const ChildPlan& plan) {
  CloseAllBut(plan);
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  ::sigaction(SIGCHLD, &defaultAction, nullptr);
  // A caller gone before the report is read must not end the keeper by it.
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
    // One the caller ignores (nohup), the keeper ignores: blocked, it
    // would still be queued.
    ::sigaction(signalNumber, nullptr, &now);
    ::sigaddset(now.sa_handler == SIG_IGN ? &ignored : &waited, signalNumber);
  }
  ::sigprocmask(SIG_BLOCK, &waited, nullptr);
  ::sigprocmask(SIG_UNBLOCK, &ignored, nullptr);
  // Killed with the caller, it still takes the child along.
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0 ||
      ::prctl(PR_SET_PDEATHSIG, kKeeperStopSignal) != 0 || ::getppid() != plan.parent)
    ReportAndExit(plan.reportFd, ChildStage::Keeper);
  const pid_t child = ::fork();
  if (child == 0) BecomeChild(plan);
  if (child < 0) ReportAndExit(plan.reportFd, ChildStage::Keeper);
  Send(plan.reportFd, Report{ReportStarted, static_cast<int32_t>(child), 0, 0, 0, 0});

  int childStatus = 0;
  bool childReaped = false;
  bool stopping = false;
  for (;;) {
    int status = 0;
    pid_t ended;
    while ((ended = ::waitpid(-1, &status, WNOHANG)) > 0) {
      if (ended != child) continue;
      childStatus = status;
      childReaped = true;
    }
    if (ended < 0 && errno == ECHILD) break;
    if (childReaped || stopping) {
      // Its group first, then whatever has come to the keeper.
      if (!childReaped) ::kill(child, SIGKILL);
      ::kill(-child, SIGKILL);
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
  Send(plan.reportFd, Report{ReportEnded, childStatus, 0, 0,
                             Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime),
                             usage.ru_maxrss});
  ::_exit(0);
}

// Set by StartKeepersAs: keepers are then started as that program, with
// that name and argument; else they are forks.
const char* keeperProgram = nullptr;
const char* keeperName = nullptr;
const char* keeperArgument = nullptr;

// In the keeper's arguments after the two words: the parent, seven
// descriptors, the umask, whether as nobody, the count of limits.
constexpr int kKeeperNumbers = 11;

// The plan as the keeper program's arguments: the numbers, each limit's
// resource and both its sides, the program, the count of the
// environment's variables and each, then the child's arguments.
std::vector<std::string> KeeperArguments(const ChildPlan& plan) {
  std::vector<std::string> words = {keeperName, keeperArgument};
  for (long long value :
       {static_cast<long long>(plan.parent), static_cast<long long>(plan.inputFd),
        static_cast<long long>(plan.outputFd), static_cast<long long>(plan.errorFd),
        static_cast<long long>(plan.terminalFd), static_cast<long long>(plan.directoryFd),
        static_cast<long long>(plan.closedFd), static_cast<long long>(plan.reportFd),
        static_cast<long long>(plan.umask), static_cast<long long>(plan.asNobody),
        static_cast<long long>(plan.limitCount)})
    words.push_back(std::to_string(value));
  for (int k = 0; k < plan.limitCount; ++k) {
    words.push_back(std::to_string(plan.limits[k].resource));
    words.push_back(std::to_string(plan.limits[k].value.rlim_cur));
    words.push_back(std::to_string(plan.limits[k].value.rlim_max));
  }
  words.push_back(plan.program);
  size_t variables = 0;
  while (plan.envp[variables] != nullptr) ++variables;
  words.push_back(std::to_string(variables));
  for (size_t k = 0; k < variables; ++k) words.push_back(plan.envp[k]);
  for (size_t k = 0; plan.argv[k] != nullptr; ++k) words.push_back(plan.argv[k]);
  return words;
}

// A vfork: the keeper shares the caller's memory only until its exec, and
// makes nothing but system calls till then. The descriptors it is handed
// lose close-on-exec in its own table alone.
pid_t SpawnKeeper(const ChildPlan* plan, char* const* argv) {
  const pid_t child = ::vfork();
  if (child != 0) return child;
  for (int fd : {plan->inputFd, plan->outputFd, plan->errorFd, plan->terminalFd,
                 plan->directoryFd, plan->reportFd})
    if (fd >= 0) ::fcntl(fd, F_SETFD, 0);
  ::execve(keeperProgram, argv, environ);
  ReportAndExit(plan->reportFd, ChildStage::Keeper);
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

ChildRunResult SetupFailed(const std::string& what, int error,
                           ChildStage stage = ChildStage::Setup) {
  ChildRunResult result;
  result.failedStage = stage;
  result.failedError = error;
  result.startFailure = what + ": " + std::strerror(error);
  return result;
}

// Reads every record the pipe holds now; false at its end.
bool ReadReports(int fd, Report* started, Report* ended, Report* failed) {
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
    if (report.kind == ReportFailed && failed->kind != ReportFailed) *failed = report;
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
TreeUsage TreeUsageNow(pid_t keeper, pid_t child) {
  static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  // No more processes are looked at than a look may cost.
  constexpr size_t kMostProcesses = 256;
  TreeUsage usage;
  int64_t ticks = TicksOf(keeper).children;
  std::vector<long> tree = ChildrenOf(keeper);
  // Where the kernel lists no children, the child's own process at least.
  if (tree.empty()) tree.push_back(child);
  for (size_t k = 0; k < tree.size() && k < kMostProcesses; ++k) {
    const ProcessTicks process = TicksOf(tree[k]);
    ticks += process.own + process.children;
    usage.largestResidentBytes =
        std::max(usage.largestResidentBytes, ResidentBytes(static_cast<pid_t>(tree[k])));
    for (long descendant : ChildrenOf(tree[k])) tree.push_back(descendant);
  }
  usage.cpuMilliseconds = ticksPerSecond > 0 ? ticks * 1000 / ticksPerSecond : 0;
  return usage;
}

// Raw, so that the bytes read from the master are exactly those written.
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
  return ::tcsetattr(slaveFd, TCSANOW, &mode) == 0 && master.LiftAboveStandard() &&
         slave.LiftAboveStandard();
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Fed from a thread, so that a child that writes much before it reads all
// cannot stall the run; one that stops reading ends the feed.
std::thread Feed(const std::string& bytes, Descriptor& writeEnd) {
  return std::thread([&bytes, &writeEnd] {
    // Held pending in this thread only: a closed pipe then fails the write
    // instead of ending the caller.
    sigset_t pipeSignal;
    ::sigemptyset(&pipeSignal);
    ::sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t count = ::write(writeEnd.get(), bytes.data() + done, bytes.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      done += static_cast<size_t>(count);
    }
    writeEnd.Reset();
  });
}

int64_t MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

const char* ChildStageText(ChildStage stage) {
  switch (stage) {
    case ChildStage::Setup: return "setup";
    case ChildStage::PseudoTerminal: return "pseudo-terminal";
    case ChildStage::Keeper: return "keeper";
    case ChildStage::Session: return "new session";
    case ChildStage::Terminal: return "controlling terminal";
    case ChildStage::Redirect: return "standard streams";
    case ChildStage::Directory: return "working directory";
    case ChildStage::Limit: return "resource limit";
    case ChildStage::Privileges: return "becoming user nobody";
    case ChildStage::Exec: return "exec";
  }
  return "?";
}

ChildRunResult RunChildProcess(const ChildRunRequest& request) {
  if (request.arguments.empty() || request.program.empty())
    return SetupFailed("no program", ENOENT);
  if (request.limits.size() > static_cast<size_t>(kMostLimits))
    return SetupFailed("limits", E2BIG);
  std::vector<std::string> argumentTexts = request.arguments;
  std::vector<char*> argv = NullTerminated(argumentTexts);
  std::vector<std::string> environmentTexts;
  if (request.environment) {
    environmentTexts = *request.environment;
  } else {
    for (char** variable = environ; *variable != nullptr; ++variable)
      environmentTexts.emplace_back(*variable);
  }
  std::vector<char*> envp = NullTerminated(environmentTexts);

  Descriptor input, inputWrite;
  if (request.inputBytes) {
    if (!MakePipe(input, inputWrite)) return SetupFailed("pipe", errno);
  } else {
    const char* name = request.inputFile.empty() ? "/dev/null" : request.inputFile.c_str();
    input.Reset(::open(name, O_RDONLY | O_CLOEXEC));
    if (!input.LiftAboveStandard()) return SetupFailed(name, errno);
  }
  Descriptor outputRead, outputWrite;
  switch (request.output) {
    case ChildOutput::Captured:
      if (!MakePipe(outputRead, outputWrite)) return SetupFailed("pipe", errno);
      break;
    case ChildOutput::Terminal:
      if (!MakeRawTerminal(outputRead, outputWrite))
        return SetupFailed("pseudo-terminal", errno, ChildStage::PseudoTerminal);
      break;
    case ChildOutput::ClosedPipe:
      // Every write then fails with EPIPE, or SIGPIPE kills the writer.
      if (!MakePipe(outputRead, outputWrite)) return SetupFailed("pipe", errno);
      outputRead.Reset();
      break;
    case ChildOutput::Closed:
      // The child's first open then gets descriptor 1.
      break;
    case ChildOutput::Full:
      outputWrite.Reset(::open("/dev/full", O_WRONLY | O_CLOEXEC));
      if (!outputWrite.LiftAboveStandard()) return SetupFailed("/dev/full", errno);
      break;
  }
  Descriptor errorRead, errorWrite;
  if (request.errorCaptured) {
    if (!MakePipe(errorRead, errorWrite)) return SetupFailed("pipe", errno);
  } else {
    errorWrite.Reset(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!errorWrite.LiftAboveStandard()) return SetupFailed("/dev/null", errno);
  }
  Descriptor reportRead, reportWrite;
  if (!MakePipe(reportRead, reportWrite)) return SetupFailed("pipe", errno);

  ChildPlan plan{};
  plan.program = request.program.c_str();
  plan.argv = argv.data();
  plan.envp = envp.data();
  plan.inputFd = input.get();
  plan.outputFd = outputWrite.get();
  plan.errorFd = errorWrite.get();
  plan.terminalFd = request.output == ChildOutput::Terminal ? outputWrite.get() : -1;
  plan.directoryFd = request.workingDirectory;
  plan.closedFd = request.closedDescriptor;
  plan.reportFd = reportWrite.get();
  plan.parent = ::getpid();
  plan.umask = request.umask ? static_cast<int>(*request.umask) : -1;
  plan.asNobody = request.asNobody ? 1 : 0;
  plan.limitCount = static_cast<int>(request.limits.size());
  std::copy(request.limits.begin(), request.limits.end(), plan.limits);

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
    keeperArgv = NullTerminated(keeperWords);
  }
  const pid_t keeper =
      keeperProgram != nullptr ? SpawnKeeper(&plan, keeperArgv.data()) : ::fork();
  if (keeper == 0) BecomeKeeper(plan);
  const int forkError = errno;
  const int slot = keeper > 0 ? HoldRun(keeper) : -1;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (keeper < 0) return SetupFailed("fork", forkError);
  // Only the keeper and the child may hold these, or the streams would
  // never end.
  input.Reset();
  outputWrite.Reset();
  errorWrite.Reset();
  reportWrite.Reset();
  std::thread feed;
  if (request.inputBytes) feed = Feed(*request.inputBytes, inputWrite);
  for (const Descriptor* read : {&outputRead, &errorRead, &reportRead})
    if (read->valid()) ::fcntl(read->get(), F_SETFL, O_NONBLOCK);

  ChildRunResult result;
  result.end = ChildEnd::Exited;
  Report startedReport{-1, 0, 0, 0, 0, 0};
  Report endedReport{-1, 0, 0, 0, 0, 0};
  Report failedReport{-1, 0, 0, 0, 0, 0};
  bool outputOpen = outputRead.valid();
  bool errorOpen = errorRead.valid();
  bool reportOpen = true;
  bool stopAsked = false;
  int64_t outputTotal = 0;
  int64_t errorTotal = 0;
  const bool watched = request.cpuMilliseconds >= 0 || request.memoryBytes >= 0;
  const bool outputStops = request.outputLimitStops;
  auto stop = [&](ChildEnd end) {
    if (stopAsked) return;
    stopAsked = true;
    if (result.end == ChildEnd::Exited) result.end = end;
    ::kill(keeper, kKeeperStopSignal);
  };
  int64_t stopAskedAt = 0;
  while (reportOpen) {
    const int64_t elapsed = MillisecondsSince(started);
    int64_t sleep = watched ? kLongestLookMilliseconds : -1;
    if (stopAsked && stopAskedAt == 0) stopAskedAt = std::max<int64_t>(elapsed, 1);
    // A keeper that cannot end what it keeps must not hold the caller: it
    // goes, and what it could not kill is left to the system.
    if (stopAsked) {
      if (elapsed - stopAskedAt > kLongestKeeperStop) ::kill(keeper, SIGKILL);
      sleep = kLongestLookMilliseconds;
    } else {
      if (request.wallMilliseconds >= 0 && elapsed >= request.wallMilliseconds) {
        stop(ChildEnd::WallLimit);
        continue;
      }
      if (watched) {
        const TreeUsage usage = startedReport.kind == ReportStarted
                                    ? TreeUsageNow(keeper, startedReport.value)
                                    : TreeUsage();
        const int64_t cpu = usage.cpuMilliseconds;
        if (request.cpuMilliseconds >= 0 && cpu > request.cpuMilliseconds) {
          stop(ChildEnd::CpuLimit);
          continue;
        }
        if (request.memoryBytes >= 0 && usage.largestResidentBytes > request.memoryBytes) {
          stop(ChildEnd::MemoryLimit);
          continue;
        }
        // One process spends CPU time no faster than the clock: not later
        // than the limit could be reached.
        if (request.cpuMilliseconds >= 0)
          sleep = std::min(sleep, request.cpuMilliseconds - cpu + 1);
      }
      if (request.wallMilliseconds >= 0) {
        const int64_t left = request.wallMilliseconds - elapsed;
        sleep = sleep < 0 ? left : std::min(sleep, left);
      }
    }
    pollfd polled[3] = {{reportRead.get(), POLLIN, 0},
                        {outputOpen ? outputRead.get() : -1, POLLIN, 0},
                        {errorOpen ? errorRead.get() : -1, POLLIN, 0}};
    const int ready =
        ::poll(polled, 3, sleep < 0 ? -1 : static_cast<int>(std::max<int64_t>(sleep, 1)));
    if (ready < 0 && errno != EINTR) break;
    if (errorOpen && polled[2].revents != 0)
      errorOpen = ReadAvailable(errorRead.get(), request.errorBytes, true, &result.error,
                                &errorTotal);
    if (outputOpen && polled[1].revents != 0) {
      outputOpen = ReadAvailable(outputRead.get(), request.outputBytes, !outputStops,
                                 &result.output, &outputTotal);
      if (outputStops && outputTotal > request.outputBytes) {
        stop(ChildEnd::OutputLimit);
        // Nothing more is read: the writer is stopped, not waited on.
        outputRead.Reset();
        outputOpen = false;
      }
    }
    if (polled[0].revents != 0) {
      reportOpen = ReadReports(reportRead.get(), &startedReport, &endedReport, &failedReport);
      if (startedReport.kind == ReportStarted) SetRunGroup(slot, startedReport.value);
      if (failedReport.kind == ReportFailed) stop(ChildEnd::NotStarted);
    }
  }
  // Everything of the child is gone once the keeper has ended: what it
  // wrote is all in the pipes.
  int keeperStatus = 0;
  while (::waitpid(keeper, &keeperStatus, 0) < 0 && errno == EINTR) {
  }
  ReleaseRun(slot);
  result.wallMilliseconds = MillisecondsSince(started);
  if (feed.joinable()) feed.join();
  if (failedReport.kind == ReportFailed || startedReport.kind != ReportStarted) {
    ChildRunResult failed;
    failed.wallMilliseconds = result.wallMilliseconds;
    failed.failedStage =
        failedReport.kind == ReportFailed ? static_cast<ChildStage>(failedReport.stage)
                                          : ChildStage::Keeper;
    failed.failedError = failedReport.kind == ReportFailed ? failedReport.value : ECHILD;
    return failed;
  }
  // The keeper itself was killed: the child was, at the latest, with it.
  if (endedReport.kind != ReportEnded) endedReport = Report{ReportEnded, SIGKILL, 0, 0, 0, 0};
  // Its writers are gone, but the pipes may hold more than one read takes.
  for (int64_t earlier = -1;
       outputOpen && result.end == ChildEnd::Exited && earlier != outputTotal;) {
    earlier = outputTotal;
    outputOpen = ReadAvailable(outputRead.get(), request.outputBytes, !outputStops,
                               &result.output, &outputTotal);
  }
  for (int64_t earlier = -1; errorOpen && earlier != errorTotal;) {
    earlier = errorTotal;
    errorOpen = ReadAvailable(errorRead.get(), request.errorBytes, true, &result.error,
                              &errorTotal);
  }
  result.outputCut = outputTotal > request.outputBytes;
  result.errorCut = errorTotal > request.errorBytes;
  const int status = endedReport.value;
  result.cpuMilliseconds = endedReport.cpuMicroseconds / 1000;
  result.peakMemoryBytes = endedReport.peakKibibytes * 1024;
  if (result.end == ChildEnd::Exited) {
    if (outputStops && outputTotal > request.outputBytes)
      result.end = ChildEnd::OutputLimit;
    else if (request.cpuMilliseconds >= 0 &&
             (result.cpuMilliseconds > request.cpuMilliseconds ||
              (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)))
      result.end = ChildEnd::CpuLimit;
    else if (request.memoryBytes >= 0 && result.peakMemoryBytes > request.memoryBytes)
      result.end = ChildEnd::MemoryLimit;
    else if (WIFSIGNALED(status))
      result.end = ChildEnd::Signalled;
  }
  if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
    result.coreDumped = WCOREDUMP(status);
  }
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

void StartKeepersAs(const char* program, const char* name, const char* argument) {
  if (::access(program, X_OK) != 0) return;
  keeperName = name;
  keeperArgument = argument;
  keeperProgram = program;
}

void RunKeeperProgram(int argc, char** argv) {
  if (argc < 2 + kKeeperNumbers) ::_exit(127);
  long long number[kKeeperNumbers];
  for (int k = 0; k < kKeeperNumbers; ++k) number[k] = std::strtoll(argv[2 + k], nullptr, 10);
  ChildPlan plan{};
  plan.parent = static_cast<pid_t>(number[0]);
  plan.inputFd = static_cast<int>(number[1]);
  plan.outputFd = static_cast<int>(number[2]);
  plan.errorFd = static_cast<int>(number[3]);
  plan.terminalFd = static_cast<int>(number[4]);
  plan.directoryFd = static_cast<int>(number[5]);
  plan.closedFd = static_cast<int>(number[6]);
  plan.reportFd = static_cast<int>(number[7]);
  plan.umask = static_cast<int>(number[8]);
  plan.asNobody = static_cast<int>(number[9]);
  plan.limitCount = static_cast<int>(number[10]);
  int next = 2 + kKeeperNumbers;
  if (plan.limitCount < 0 || plan.limitCount > kMostLimits ||
      argc < next + 3 * plan.limitCount + 2)
    ::_exit(127);
  for (int k = 0; k < plan.limitCount; ++k, next += 3)
    plan.limits[k] = {static_cast<int>(std::strtol(argv[next], nullptr, 10)),
                      {static_cast<rlim_t>(std::strtoull(argv[next + 1], nullptr, 10)),
                       static_cast<rlim_t>(std::strtoull(argv[next + 2], nullptr, 10))}};
  plan.program = argv[next++];
  const long variables = std::strtol(argv[next++], nullptr, 10);
  if (variables < 0 || variables >= argc - next) ::_exit(127);
  std::vector<char*> environment(argv + next, argv + next + variables);
  environment.push_back(nullptr);
  plan.envp = environment.data();
  plan.argv = argv + next + variables;
  // Not the child's: as in the caller, they close when it starts.
  for (int fd : {plan.inputFd, plan.outputFd, plan.errorFd, plan.terminalFd, plan.directoryFd,
                 plan.reportFd})
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  BecomeKeeper(plan);
}

}  // namespace platform
