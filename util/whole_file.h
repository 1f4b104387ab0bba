#ifndef UTIL_WHOLE_FILE_H_
#define UTIL_WHOLE_FILE_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Opens read-only; false when the file cannot be opened or read.
bool ReadWholeFile(const char* path, std::string* contents);

// What is left of an open stream, standard input among them; false when
// reading failed.
bool ReadWholeStream(std::FILE* stream, std::string* contents);

enum class [[nodiscard]] BoundedRead : uint8_t {
  BoundedReadWhole,
  BoundedReadTooLarge,
  BoundedReadFailed,
};
using enum BoundedRead;

// At most limit bytes of what is left of the stream: TooLarge, with nothing
// kept, when more follow, so that memory stays within the limit whatever the
// stream is (/dev/zero among them).
BoundedRead ReadStreamUpTo(std::FILE* stream, size_t limit, std::string* contents);

// The same for a file opened read-only; Failed when it cannot be opened.
BoundedRead ReadFileUpTo(const char* path, size_t limit, std::string* contents);

// Creates or truncates the file; false when any part of writing failed.
// For tests' fixtures: a tool writes through WriteToolFile.
bool WriteWholeFile(const char* path, const std::string& contents);

#endif  // UTIL_WHOLE_FILE_H_
