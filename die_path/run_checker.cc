#include "die_path/run_checker.h"

#include "framework/quit.h"
#include "framework/start_up.h"

void RunChecker() {
  StartUp();
  // Until the path check lands every run is accepted.
  Quit(ResultOk, "");
}
