#ifndef FRAMEWORK_QUIT_H_
#define FRAMEWORK_QUIT_H_

#include "framework/result_code.h"
#include "framework/text.h"

// Reports the verdict on the console or in the result file, closes the
// streams and ends the process. Never returns; may be re-entered from the
// test for extra output, and the inner call then makes the whole report.
[[noreturn]] void Quit(ResultCode code, TextView comment);

#endif  // FRAMEWORK_QUIT_H_
