#ifndef FRAMEWORK_QUIT_H_
#define FRAMEWORK_QUIT_H_

#include <cstdint>

#include "framework/result_code.h"
#include "framework/text.h"

// Console palette numbers the report uses (foreground only).
enum Colour : uint8_t {
  ColourLightGrey = 7,
  ColourLightGreen = 10,
  ColourLightCyan = 11,
  ColourLightRed = 12,
  ColourYellow = 14,
};

// Reports the verdict on the console or in the result file, closes the
// streams and ends the process. Never returns; may be re-entered from the
// test for extra output, and the inner call then makes the whole report.
[[noreturn]] void Quit(ResultCode code, TextView comment);

// Inner steps of Quit, working on its state.
void ShowVerdict(uint8_t colour, TextView text);
void ReportFailure(TextView newComment);

#endif  // FRAMEWORK_QUIT_H_
