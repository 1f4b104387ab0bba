#include "framework/run_state.h"

CheckStream inputStream;
CheckStream outputStream;
CheckStream answerStream;
FixedString resultFileName;
const char* resultFilePath = "";

void ResetRunState() {
  inputStream.Reset();
  outputStream.Reset();
  answerStream.Reset();
  resultFileName.Clear();
  resultFilePath = "";
}
