/*
 * Runs a check from a cleared run state: reset comes first, then start-up, and the die-path check
 * last.
 */
#include "die_path/run_checker.h"

#include "die_path/check_die_path.h"
#include "framework/run_state.h"
#include "framework/start_up.h"

void RunChecker() {
  ResetRunState();
  StartUp();
  CheckDiePath();
}

void RunCheckerOn(const TestFiles& files, VerdictReporter& reporter) {
  ResetRunState();
  InstallVerdictReporter(&reporter);
  StartUpOn(files);
  CheckDiePath();
}
