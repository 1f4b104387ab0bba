#ifndef PLATFORM_POSIX_INTERRUPTION_CLEANUP_H_
#define PLATFORM_POSIX_INTERRUPTION_CLEANUP_H_

#include <signal.h>
#include <sys/types.h>

// What a program stopped by SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE
// must not leave behind: the children it runs and its scratch folders.
// Whoever starts a run or makes a folder holds a slot for it while it
// lasts; the handler ends every run held, removes every folder held, then
// ends the program by the same signal, as it would have ended without the
// handler. A signal the program was started to ignore (nohup, a background
// job) stays ignored. Every call may come from any thread.

// What a run's keeper is sent to end the run: a signal nothing else sends
// it.
inline constexpr int kKeeperStopSignal = SIGUSR1;

// Installs the handler once.
void CleanUpOnInterruption();

// Those signals, for a mask held over a fork.
sigset_t InterruptionSignals();

// -1 when every slot is taken: the run goes on, unguarded.
int HoldRun(pid_t keeper);
// The group of the solution the keeper started, once it is known.
void SetRunGroup(int slot, pid_t group);
void ReleaseRun(int slot);

// path is copied; -1 when it is too long or every slot is taken.
int HoldFolder(const char* path);
void ReleaseFolder(int slot);

#endif  // PLATFORM_POSIX_INTERRUPTION_CLEANUP_H_
