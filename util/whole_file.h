#ifndef UTIL_WHOLE_FILE_H_
#define UTIL_WHOLE_FILE_H_

#include <cstdio>
#include <string>

// Opens read-only; false when the file cannot be opened or read.
bool ReadWholeFile(const char* path, std::string* contents);

// What is left of an open stream, standard input among them; false when
// reading failed.
bool ReadWholeStream(std::FILE* stream, std::string* contents);

// Creates or truncates the file; false when any part of writing failed.
bool WriteWholeFile(const char* path, const std::string& contents);

#endif  // UTIL_WHOLE_FILE_H_
