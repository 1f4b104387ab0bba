/*
 * Starts one program in a child process under fixed conditions, collects what it writes and
 * reports how it ended. RunChecker sets up the streams and a report pipe, then forks. The child
 * goes through BecomeChecker to execve; a step that fails there sends its stage and errno through
 * the report pipe, which a successful exec closes instead. Once that pipe has ended without a
 * report, Capture fills the RunOutcome until the program and its output are over or the time is
 * up.
 */
#include "checker_run.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "case_error.h"
#include "file_bytes.h"
#include "unique_fd.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;
// Counted for each stream on its own: 64 << 20 is 67108864 bytes for stdout and as much again for
// stderr.
constexpr size_t kCaptureLimit = size_t{64} << 20;
// Output still buffered when the checker ends is read for this long at most.
constexpr auto kDrainAfterExit = std::chrono::seconds(1);

// Listed in the order BecomeChecker passes through them; the value crosses the report pipe as a
// plain int.
enum class Stage : int { kSession, kTerminal, kRedirect, kDirectory, kPrivileges, kExec };

struct ChildFailure {
  int stage;
  int error;
};

const char* StageText(Stage stage) {
  switch (stage) {
    case Stage::kSession: return "new session";
    case Stage::kTerminal: return "controlling terminal";
    case Stage::kRedirect: return "standard streams";
    case Stage::kDirectory: return "working directory";
    case Stage::kPrivileges: return "becoming user nobody";
    case Stage::kExec: return "exec";
  }
  return "?";
}

// Made before fork: the child may only make async-signal-safe calls.
struct ChildPlan {
  char* const* argv;
  char* const* envp;
  int stdin_fd;
  int stdout_fd;  // -1: descriptor 1 stays closed
  int stderr_fd;
  int terminal_fd;  // -1 unless stdout is a pseudo-terminal
  int dir_fd;
  bool as_nobody;
  int report_fd;
};

[[noreturn]] void ReportAndExit(int report_fd, Stage stage) {
  // errno is copied before write can change it.
  ChildFailure failure{static_cast<int>(stage), errno};
  ssize_t ignored = ::write(report_fd, &failure, sizeof failure);
  (void)ignored;
  ::_exit(127);
}

[[noreturn]] void BecomeChecker(const ChildPlan& plan) {
  // Its own session and process group, so a timeout can kill all of it.
  if (::setsid() < 0) ReportAndExit(plan.report_fd, Stage::kSession);
  // Only a session leader without a terminal can take one, so this has to follow setsid.
  if (plan.terminal_fd >= 0 && ::ioctl(plan.terminal_fd, TIOCSCTTY, 0) != 0)
    ReportAndExit(plan.report_fd, Stage::kTerminal);
  // dup2 leaves the copies without close-on-exec, so they outlive the exec while the originals do
  // not.
  if (::dup2(plan.stdin_fd, 0) < 0 || ::dup2(plan.stderr_fd, 2) < 0 ||
      (plan.stdout_fd >= 0 ? ::dup2(plan.stdout_fd, 1) < 0 : ::close(1) != 0))
    ReportAndExit(plan.report_fd, Stage::kRedirect);
  if (::fchdir(plan.dir_fd) != 0) ReportAndExit(plan.report_fd, Stage::kDirectory);
  ::umask(022);
  // A crash must not drop a core file among the case's files.
  rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  // Ignored signals stay ignored across exec, so a runner that ignores SIGPIPE would otherwise
  // pass that on. The calls for SIGKILL and SIGSTOP fail, which does not matter here.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  for (int signal_number = 1; signal_number < NSIG; ++signal_number)
    ::sigaction(signal_number, &default_action, nullptr);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // Groups go first and the user id last: once setuid has given up root, the other two calls would
  // be refused.
  if (plan.as_nobody &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
    ReportAndExit(plan.report_fd, Stage::kPrivileges);
  ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);  // descriptors the runner inherited
  ::execve(plan.argv[0], plan.argv, plan.envp);
  // Reached only when execve has failed. The report pipe is still open then, because close_range
  // merely marks descriptors for closing at exec.
  ReportAndExit(plan.report_fd, Stage::kExec);
}

// The pointers lead into the strings themselves, so texts must outlive the result and stay
// unchanged while it is in use.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void MakePipe(UniqueFd& read_end, UniqueFd& write_end) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw CaseBroken("pipe: " + ErrnoText(errno));
  read_end = UniqueFd(ends[0]);
  write_end = UniqueFd(ends[1]);
}

// Without raw mode the terminal would turn a line feed into carriage return and line feed, so 2
// bytes of output ending in one would be read as 3.
void MakeRawTerminal(UniqueFd& master, UniqueFd& slave) {
  int master_fd, slave_fd;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (::openpty(&master_fd, &slave_fd, nullptr, nullptr, &size) != 0)
    throw CaseSkipped("no pseudo-terminal to be had: " + ErrnoText(errno));
  master = UniqueFd(master_fd);
  slave = UniqueFd(slave_fd);
  ::fcntl(master_fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_fd, F_SETFD, FD_CLOEXEC);
  // Raw: the bytes read from the master are exactly those the checker wrote.
  termios mode;
  if (::tcgetattr(slave_fd, &mode) != 0) throw CaseBroken("tcgetattr: " + ErrnoText(errno));
  ::cfmakeraw(&mode);
  if (::tcsetattr(slave_fd, TCSANOW, &mode) != 0)
    throw CaseBroken("tcsetattr: " + ErrnoText(errno));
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
  // Reads until nothing is left for now, so the descriptor must be non-blocking or a quiet stream
  // would hang the runner.
  for (;;) {
    ssize_t count = ::read(stream.fd, buffer, sizeof buffer);
    if (count > 0) {
      // Bytes past the limit are still read but dropped, so the writer does not stall on a full
      // pipe. With 67108000 bytes stored and 1000 arriving, room is 864: 864 are kept and cut
      // becomes true.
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

// WNOWAIT leaves the ended child unreaped, so its process number stays taken until Capture calls
// waitpid. With WNOHANG a child still running also yields 0, but si_pid stays 0, hence the second
// test.
bool HasExited(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

// Runs in two phases told apart by drain_deadline: unset while the program lives, set once it has
// ended and only leftover output is awaited.
void Capture(pid_t pid, std::vector<Stream>& streams, std::chrono::seconds timeout,
             RunOutcome& outcome) {
  Clock::time_point deadline = Clock::now() + timeout;
  std::optional<Clock::time_point> drain_deadline;
  int wait_status = 0;
  for (;;) {
    // Checked ahead of the deadline, so a program found ended counts as ended even if the time has
    // run out meanwhile.
    if (!drain_deadline && HasExited(pid)) {
      // Reaped only after this, so the group's number cannot have been
      // handed to anyone else yet.
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &wait_status, 0);
      drain_deadline = Clock::now() + kDrainAfterExit;
    }
    std::vector<pollfd> watched;
    std::vector<Stream*> owners;
    for (Stream& stream : streams) {
      if (!stream.open) continue;
      watched.push_back(pollfd{stream.fd, POLLIN, 0});
      owners.push_back(&stream);
    }
    Clock::time_point now = Clock::now();
    // A process that left the group may still hold a stream open, so the wait for its end is
    // bounded.
    if (drain_deadline && (watched.empty() || now >= *drain_deadline)) break;
    if (!drain_deadline && now >= deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &wait_status, 0);
      outcome.end = RunOutcome::End::kTimedOut;
      return;
    }
    // The end of the process need not wake any descriptor, so poll gives up after 50 ms and
    // HasExited is asked again. With no open stream left this is just a pause.
    if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
    // The end of a stream may come as POLLHUP without POLLIN, so every event leads to a read.
    for (size_t i = 0; i < watched.size(); ++i)
      if (watched[i].revents != 0) owners[i]->open = ReadAvailable(*owners[i], outcome.output_cut);
  }
  if (WIFSIGNALED(wait_status)) {
    outcome.end = RunOutcome::End::kSignalled;
    outcome.status = WTERMSIG(wait_status);
    outcome.core_dumped = WCOREDUMP(wait_status);
  } else {
    outcome.end = RunOutcome::End::kExited;
    outcome.status = WEXITSTATUS(wait_status);
  }
}

}  // namespace

RunOutcome RunChecker(const LaunchRequest& request) {
  std::vector<std::string> argument_texts{request.program};
  argument_texts.insert(argument_texts.end(), request.arguments.begin(), request.arguments.end());
  std::vector<std::string> environment_texts = request.environment;
  std::vector<char*> argv = NullTerminated(argument_texts);
  std::vector<char*> envp = NullTerminated(environment_texts);

  UniqueFd null_input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  if (!null_input.valid()) throw CaseBroken("/dev/null: " + ErrnoText(errno));
  UniqueFd stdout_read, stdout_write, stderr_read, stderr_write, report_read, report_write;
  const bool on_terminal =
      request.on_terminal && request.broken_console == BrokenConsole::kNone;
  switch (request.broken_console) {
    case BrokenConsole::kNone:
      if (on_terminal)
        MakeRawTerminal(stdout_read, stdout_write);
      else
        MakePipe(stdout_read, stdout_write);
      break;
    case BrokenConsole::kClosedPipe:
      // Every write then fails with EPIPE, or SIGPIPE kills the writer.
      MakePipe(stdout_read, stdout_write);
      stdout_read.Reset();
      break;
    case BrokenConsole::kClosedDescriptor:
      // The checker's first open then gets descriptor 1.
      break;
    case BrokenConsole::kFullDevice:
      stdout_write = UniqueFd(::open("/dev/full", O_WRONLY | O_CLOEXEC));
      if (!stdout_write.valid()) throw CaseBroken("/dev/full: " + ErrnoText(errno));
      break;
  }
  MakePipe(stderr_read, stderr_write);
  MakePipe(report_read, report_write);

  ChildPlan plan{.argv = argv.data(),
                 .envp = envp.data(),
                 .stdin_fd = null_input.get(),
                 .stdout_fd = stdout_write.get(),
                 .stderr_fd = stderr_write.get(),
                 .terminal_fd = on_terminal ? stdout_write.get() : -1,
                 .dir_fd = request.working_dir_fd,
                 .as_nobody = request.as_nobody,
                 .report_fd = report_write.get()};
  pid_t pid = ::fork();
  if (pid < 0) throw CaseBroken("fork: " + ErrnoText(errno));
  if (pid == 0) BecomeChecker(plan);
  // Only the child may hold these, or the streams would never end.
  stdout_write.Reset();
  stderr_write.Reset();
  // While the runner held this end, the read below would never see the end of the pipe.
  report_write.Reset();

  // Blocks until a failure arrives or exec closes the child's end, which gives 0 bytes. After a
  // successful exec setsid has run, and Capture relies on that when it kills the group -pid.
  ChildFailure failure{};
  ssize_t reported;
  do {
    reported = ::read(report_read.get(), &failure, sizeof failure);
  } while (reported < 0 && errno == EINTR);
  if (reported == static_cast<ssize_t>(sizeof failure)) {
    ::waitpid(pid, nullptr, 0);
    Stage stage = static_cast<Stage>(failure.stage);
    std::string why = std::string(StageText(stage)) + ": " + ErrnoText(failure.error);
    // EACCES at exec is a skip only when the user was changed, as the file may merely be out of
    // that user's reach. The same error under the runner's own user makes the case broken.
    if (stage == Stage::kPrivileges ||
        (request.as_nobody && stage == Stage::kExec && failure.error == EACCES))
      throw CaseSkipped("cannot run " + request.program + " as user nobody (" + why + ")");
    throw CaseBroken("cannot start " + request.program + " (" + why + ")");
  }

  RunOutcome outcome;
  ::fcntl(stderr_read.get(), F_SETFL, O_NONBLOCK);
  // The sinks point into outcome, so it has to stay in place until Capture returns.
  std::vector<Stream> streams{{stderr_read.get(), &outcome.stderr_bytes}};
  // A broken console leaves nothing to read: the stdout bytes stay empty.
  if (stdout_read.valid()) {
    ::fcntl(stdout_read.get(), F_SETFL, O_NONBLOCK);
    streams.push_back({stdout_read.get(), &outcome.stdout_bytes});
  }
  Capture(pid, streams, request.timeout, outcome);
  return outcome;
}

}  // namespace e2e
