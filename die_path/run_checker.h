#ifndef DIE_PATH_RUN_CHECKER_H_
#define DIE_PATH_RUN_CHECKER_H_

#include "framework/check_file.h"
#include "framework/quit.h"

// One whole run of the checker on the installed platform, from the zero
// state, on the files its command line names; it ends the process and never
// returns.
[[noreturn]] void RunChecker();

// The same below the command line: the three files as given, the verdict
// handed to reporter, which decides the exit status.
[[noreturn]] void RunCheckerOn(const TestFiles& files,
                               VerdictReporter& reporter);

#endif  // DIE_PATH_RUN_CHECKER_H_
