#ifndef PLATFORM_STANDARD_STREAMS_H_
#define PLATFORM_STANDARD_STREAMS_H_

#include <cstddef>

#include "platform/platform.h"

// For front-ends whose judging system passes the contestant's output on
// standard input and takes messages on standard error or in files.
namespace platform {

// How the command line's names reach the checker: on Windows in code page
// 866, as Win32Process makes them; elsewhere as the system's own bytes,
// UTF-8 in a UTF-8 locale.
#ifdef _WIN32
inline constexpr bool kNamesInCp866 = true;
#else
inline constexpr bool kNamesInCp866 = false;
#endif

// False when standard input was closed when the checker started: on POSIX,
// InstallNativePlatform noted it before any file could take its place.
bool StandardInputOpen();
void WriteStandardError(const char* data, size_t length);
// Makes the file name (one name, no path) in folder, an argument of the
// command line as Process::ArgumentName gave it, hold data; false when any part of that
// failed. For a folder the judging system made for the messages.
bool WriteMessageFile(const FileName& folder, const char* name,
                      const char* data, size_t length);
// Takes away the file that WriteMessageFile made there, for a message that
// must not stand once it could not be corrected; true when the name holds
// nothing now. A file of the check keeps its name.
bool RemoveMessageFile(const FileName& folder, const char* name);
// The value of the environment variable, or null when it is not set; for a
// judging system that passes its settings so.
const char* EnvironmentVariable(const char* name);

}  // namespace platform

#endif  // PLATFORM_STANDARD_STREAMS_H_
