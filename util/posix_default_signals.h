#ifndef UTIL_POSIX_DEFAULT_SIGNALS_H_
#define UTIL_POSIX_DEFAULT_SIGNALS_H_

#include <signal.h>

// For a child between fork and exec: every signal back to its default
// action and none blocked, whatever its parent had set, so that the program
// it becomes starts as from a shell. Async-signal-safe.
inline void RestoreDefaultSignals() {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
    ::sigaction(signalNumber, &defaultAction, nullptr);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

#endif  // UTIL_POSIX_DEFAULT_SIGNALS_H_
