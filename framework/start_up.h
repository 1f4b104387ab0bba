#ifndef FRAMEWORK_START_UP_H_
#define FRAMEWORK_START_UP_H_

#include "framework/check_file.h"

// Checks the command line, settles the result file and opens the three
// streams; a wrong command line or a test file that cannot be opened ends
// the run here.
void StartUp();

// The same below the command line, for a front-end: the three files as
// given, no result file; a test file that cannot be opened ends the run.
void StartUpOn(const TestFiles& files);

#endif  // FRAMEWORK_START_UP_H_
