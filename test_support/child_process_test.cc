#include "test_support/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "util/whole_file.h"

namespace {

ChildOutcome Shell(const std::string& script, ChildRequest request = {}) {
  request.arguments = {"/bin/sh", "-c", script};
  return RunChild(request);
}

TEST(ChildProcessTest, GivesTheChildWhatTheRequestSays) {
  struct Case {
    const char* label;
    std::string script;
    ChildRequest request;
    int exitStatus;
    std::string standardOutput;
    std::string standardError;
  };
  ChildRequest fixedEnvironment;
  fixedEnvironment.environment = {{"ONLY=this"}};
  ChildRequest stdinClosed;
  stdinClosed.closedDescriptor = 0;
  ChildRequest stdoutClosed;
  stdoutClosed.console = ConsoleClosed;
  ChildRequest terminal;
  terminal.console = ConsoleTerminal;
  ChildRequest fed;
  fed.inputBytes = "abc";
  const Case cases[] = {
      {"both streams and the status", "printf out; printf err >&2; exit 3", {}, 3, "out", "err"},
      {"stdin on /dev/null", "wc -c", {}, 0, "0\n", ""},
      {"the environment replaced whole", "echo \"$ONLY${HOME:-}\"", fixedEnvironment, 0,
       "this\n", ""},
      {"a descriptor closed", "[ -e /dev/fd/0 ] || echo closed", stdinClosed, 0, "closed\n", ""},
      {"descriptor 1 closed", "echo lost; echo told >&2", stdoutClosed, 0, "",
       "told\n"},
      {"a terminal, raw", "[ -t 1 ] && printf 'a\\nb'", terminal, 0, "a\nb", ""},
      // Its end of file comes: no one but the feeder holds the pipe open.
      {"stdin fed bytes", "wc -c", fed, 0, "3\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome outcome = Shell(c.script, c.request);
    ASSERT_EQ(outcome.end, ChildExited) << outcome.startFailure;
    EXPECT_EQ(outcome.exitStatus, c.exitStatus);
    EXPECT_EQ(outcome.standardOutput, c.standardOutput);
    // The shell's complaint about a closed stdout varies; the rest is exact.
    if (c.request.console == ConsoleClosed) {
      EXPECT_NE(outcome.standardError.find(c.standardError), std::string::npos);
    } else {
      EXPECT_EQ(outcome.standardError, c.standardError);
    }
  }
}

// Dead: gone, or a zombie nobody has reaped yet.
bool IsDead(const std::string& pid) {
  std::string stat;
  if (!ReadWholeFile(("/proc/" + pid + "/stat").c_str(), &stat)) return true;
  // The name in parentheses may itself hold a ")", so the last one is sought. The state letter
  // follows it, as in "123 (sleep) Z 1".
  size_t nameEnd = stat.rfind(')');
  return nameEnd != std::string::npos && stat.compare(nameEnd, 3, ") Z") == 0;
}

// The shell says what it started; none of it runs on once the run is
// over: killed at the timeout with the child, or gone with the child even
// when it left the group for a session of its own.
TEST(ChildProcessTest, NothingItStartedOutlivesTheRun) {
  ChildRequest timed;
  timed.timeout = std::chrono::milliseconds(300);
  struct Case {
    const char* label;
    std::string script;
    ChildRequest request;
    ChildEnd end;
  };
  const Case cases[] = {
      {"at the timeout", "sleep 60 & echo $!; wait", timed, ChildTimedOut},
      {"escaped", "setsid sh -c 'sleep 60 & echo $!' </dev/null", {}, ChildExited},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChildOutcome outcome = Shell(c.script, c.request);
    EXPECT_EQ(outcome.end, c.end) << outcome.startFailure << outcome.standardError;
    EXPECT_EQ(outcome.exitStatus, c.end == ChildExited ? 0 : -1);
    std::string started = outcome.standardOutput.substr(0, outcome.standardOutput.find('\n'));
    ASSERT_FALSE(started.empty()) << "the shell did not say what it started";
    // The kill is sent, not waited for; give it a moment to land.
    for (int tries = 0; tries < 200 && !IsDead(started); ++tries) usleep(10000);
    EXPECT_TRUE(IsDead(started)) << "process " << started << " outlived the run";
  }
}

TEST(ChildProcessTest, SignalsAndStartFailuresAreTold) {
  // $$ is the shell itself, so RunChild sees the signal directly and not an exit status of 128
  // plus its number.
  ChildOutcome killed = Shell("kill -TERM $$");
  EXPECT_EQ(killed.end, ChildSignalled);
  EXPECT_EQ(killed.signal, SIGTERM);

  ChildOutcome missing = RunCommand({"/nonexistent/program"});
  EXPECT_EQ(missing.end, ChildStartFailed);
  EXPECT_NE(missing.startFailure.find("exec"), std::string::npos) << missing.startFailure;
}

}  // namespace
