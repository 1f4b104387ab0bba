#ifndef FRAMEWORK_RUN_STATE_H_
#define FRAMEWORK_RUN_STATE_H_

#include "framework/check_stream.h"
#include "framework/text.h"
#include "platform/file_name.h"

// The state of one run. It lives for the whole process, as a judge program
// runs once; ResetRunState lets tests and the fuzzer run it again.
extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

// Empty: the report goes to the console. As messages show it, cut to 255;
// the file itself is created by its whole name, resultFilePath.
extern FixedString resultFileName;
extern platform::FileName resultFilePath;

void ResetRunState();

#endif  // FRAMEWORK_RUN_STATE_H_
