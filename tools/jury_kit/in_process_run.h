#ifndef TOOLS_JURY_KIT_IN_PROCESS_RUN_H_
#define TOOLS_JURY_KIT_IN_PROCESS_RUN_H_

#include <functional>

#include "framework/check_observer.h"
#include "framework/verdict.h"
#include "platform/memory/memory_platform.h"

// How a run of the checker's own code inside a tool ended: the status it
// would exit with (-1: it returned) and the verdict it reported, if any.
struct InProcessRun {
  int exitStatus = -1;
  Verdict verdict;
};

// Runs body, the checker or a part of its reading, on machine, with its
// verdict kept and observer (none: null) told what the check sees. The
// check's state is one for the process: runs wanted by threads at once take
// their turns.
InProcessRun RunInProcess(platform::MemoryPlatform& machine, CheckObserver* observer,
                          const std::function<void()>& body);

#endif  // TOOLS_JURY_KIT_IN_PROCESS_RUN_H_
