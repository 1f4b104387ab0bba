#include "die_path/run_checker.h"

#include "die_path/check_die_path.h"
#include "framework/start_up.h"

void RunChecker() {
  StartUp();
  CheckDiePath();
}
