/*
 * Takes the watched check, which never returns, when an observer is installed, otherwise the
 * unwatched.
 */
#include "die_path/check_die_path.h"

#include "die_path/path_check.h"
#include "framework/check_observer.h"

void CheckDiePath() {
  if (CheckObserver* observer = InstalledCheckObserver()) CheckObservedPath(observer);
  path_check::CheckPath(path_check::Unwatched{});
}
