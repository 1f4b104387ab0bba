#ifndef DIE_PATH_RUN_CHECKER_H_
#define DIE_PATH_RUN_CHECKER_H_

// One whole run of the checker on the installed platform, from the zero
// state; it ends the process and never returns.
[[noreturn]] void RunChecker();

#endif  // DIE_PATH_RUN_CHECKER_H_
