#ifndef TOOLS_JURY_KIT_TEST_FILE_H_
#define TOOLS_JURY_KIT_TEST_FILE_H_

#include <cstddef>
#include <string>

#include "util/whole_file.h"

// A test's input or answer is a few dozen bytes. The checker's rules let
// blanks pad one, but never to this size: only a mistake gives such a file
// (an output named as the input, a device), and the tools refuse it rather
// than hold it all.
inline constexpr size_t kMostTestFileBytes = size_t{1} << 20;

// Reads a test's input or answer, standard input for a null name.
BoundedRead ReadTestFile(const char* name, std::string* contents);

// Why a test file was not read, after its name: ": не удалось прочитать…".
std::string TestFileFault(BoundedRead reading);

#endif  // TOOLS_JURY_KIT_TEST_FILE_H_
