/*
 * Defines the streams and result file name that start-up fills and Quit reads, and returns them
 * together to their starting state.
 */
#include "framework/run_state.h"

// Constant-initialised: nothing runs before main.
constinit CheckStream inputStream;
constinit CheckStream outputStream;
constinit CheckStream answerStream;
constinit FixedString resultFileName{FixedString::ZeroFilled{}};
constinit platform::FileName resultFilePath = "";

void ResetRunState() {
  inputStream.Reset();
  outputStream.Reset();
  answerStream.Reset();
  resultFileName.Clear();
  resultFilePath = "";
}
