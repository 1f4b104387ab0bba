#ifndef FRAMEWORK_CHECK_FILE_H_
#define FRAMEWORK_CHECK_FILE_H_

#include <cstdint>

#include "platform/file_name.h"

// One of the checker's files: one given by its name, or the standard input
// the checker was started with, already open. The source says which, so a
// file that happens to be called "stdin" is read as that file.
struct CheckFile {
  enum class Source : uint8_t { Named, StandardInput };

  static constexpr CheckFile Named(platform::FileName name) {
    return CheckFile{Source::Named, name};
  }
  static constexpr CheckFile StandardInput() {
    return CheckFile{Source::StandardInput, platform::FileName("stdin")};
  }

  Source source;
  // For standard input, what messages call it.
  platform::FileName name;
};

// The three files of a check, in the checker's own order.
struct TestFiles {
  CheckFile input;
  CheckFile output;
  CheckFile answer;
};

#endif  // FRAMEWORK_CHECK_FILE_H_
