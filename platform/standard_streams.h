#ifndef PLATFORM_STANDARD_STREAMS_H_
#define PLATFORM_STANDARD_STREAMS_H_

#include <cstddef>

#include "platform/platform.h"

// For front-ends whose judging system passes the contestant's output on
// standard input and takes messages on standard error; POSIX only.
namespace platform {

// kNoFile when the descriptor is closed. Asked before any file is opened,
// since a file opened then would take its place.
FileHandle StandardInput();
void WriteStandardError(const char* data, size_t length);
// Creates or truncates the file and writes data; false when any part of that
// failed. Plain, for a folder the judging system made for the messages.
bool WriteMessageFile(const char* path, const char* data, size_t length);

}  // namespace platform

#endif  // PLATFORM_STANDARD_STREAMS_H_
