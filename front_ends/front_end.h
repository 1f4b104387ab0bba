#ifndef FRONT_ENDS_FRONT_END_H_
#define FRONT_ENDS_FRONT_END_H_

#include <cstdint>

#include "framework/check_file.h"
#include "framework/text.h"
#include "framework/verdict.h"

// A front-end runs the one checker on the three files its judging system
// names and reports the checker's verdict in that system's protocol.

// Reports the verdict in the protocol; returns the exit status.
using ReportVerdict = int (*)(const Verdict& verdict);

// Installs the real platform; first thing in main. "--version" as the only
// argument, which no judging system passes, prints the program's name and
// release and ends with 0.
void StartFrontEnd(int argc, char** argv, const char* program);

// The front-end's own arguments, without the program, as the platform read
// them: a name from them opens its own file, whatever characters it holds,
// wherever it is copied to.
int ArgumentCount();
platform::FileName Argument(int index);

// The environment variable's value; nullptr when it is unset.
const char* EnvironmentValue(const char* variable);

// Whether standard input was open when the front-end started.
bool StandardInputOpen();

// Runs the checker on the files and ends the process with the status
// report gives.
[[noreturn]] void RunFrontEnd(const TestFiles& files, ReportVerdict report);

// A failure found before the checker runs, reported as the checker reports
// one.
[[noreturn]] void EndWithFailure(const Comment& comment, ReportVerdict report);
// A failure of the front-end's own command line; usage says, in both
// languages, how the front-end must be called.
[[noreturn]] void EndWithUsage(const Message& usage, ReportVerdict report);

// The protocol's own channels; none of them changes the exit status.
void WriteStandardOutput(TextView bytes);
void WriteStandardError(TextView bytes);
// Makes the file name (one name, no path) in folder (an argument) hold
// bytes; false when any part of that failed.
bool WriteNewFile(const platform::FileName& folder, const char* name,
                  TextView bytes);
// Takes away what WriteNewFile made there, for a message that must not
// stand once it could not be corrected; a file of the check stays.
void RemoveWrittenFile(const platform::FileName& folder, const char* name);
// Makes the file path leads to hold bytes, as the native checker writes its
// result file: never one of the test files; false when any part failed.
bool WriteResultFile(const platform::FileName& path, TextView bytes);

#endif  // FRONT_ENDS_FRONT_END_H_
