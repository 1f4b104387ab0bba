#ifndef FRAMEWORK_START_UP_H_
#define FRAMEWORK_START_UP_H_

// Checks the command line, settles the result file and opens the three
// streams; a wrong command line or a test file that cannot be opened ends
// the run here.
void StartUp();

#endif  // FRAMEWORK_START_UP_H_
