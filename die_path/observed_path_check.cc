/*
 * Makes the path check for Watched, which forwards events to observer.
 */
#include "die_path/check_die_path.h"
#include "die_path/path_check.h"

void CheckObservedPath(CheckObserver* observer) {
  path_check::CheckPath(path_check::Watched{observer});
}
