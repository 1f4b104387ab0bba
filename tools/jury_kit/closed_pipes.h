#ifndef TOOLS_JURY_KIT_CLOSED_PIPES_H_
#define TOOLS_JURY_KIT_CLOSED_PIPES_H_

#include <csignal>

// A reader gone from a standard stream (`| head`, a closed pipe for
// standard error) makes a write fail like any other, rather than end the
// tool by SIGPIPE: its exit status is what a judge or a script reads.
// Called by the tools that run no other program, since an ignored signal
// would pass on to what they run.
inline void SurviveClosedPipes() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

#endif  // TOOLS_JURY_KIT_CLOSED_PIPES_H_
