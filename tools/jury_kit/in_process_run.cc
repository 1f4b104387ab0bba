/*
 * Lends the process-wide platform and reporting hooks to one body at a time, then puts the earlier
 * platform back and returns the exit status and verdict.
 */
#include "tools/jury_kit/in_process_run.h"

#include <mutex>

#include "framework/kept_verdict.h"
#include "framework/quit.h"
#include "platform/platform.h"

InProcessRun RunInProcess(platform::MemoryPlatform& machine, CheckObserver* observer,
                          const std::function<void()>& body) {
  // Not recursive: a body must not call RunInProcess itself.
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> turn(oneAtATime);
  const platform::Platform before = platform::Current();
  KeptVerdict reporter;
  machine.Install();
  InstallVerdictReporter(&reporter);
  InstallCheckObserver(observer);
  InProcessRun run;
  run.exitStatus = machine.Run(body);
  InstallCheckObserver(nullptr);
  // The reporter lives in this call, so its address must not stay installed after the return.
  InstallVerdictReporter(nullptr);
  platform::Install(before);
  run.verdict = reporter.kept;
  return run;
}
