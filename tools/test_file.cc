/*
 * Reads a test from a named file or, for a null name, from standard input, up to a size limit, and
 * words the failure.
 */
#include "tools/test_file.h"

#include <cerrno>
#include <cstdio>

#include "tools/jury_message.h"

BoundedRead ReadTestFile(const char* name, std::string* contents) {
  // Cleared so that an error left by an earlier call is not taken for this read's.
  errno = 0;
  return name == nullptr ? ReadStreamUpTo(stdin, kMostTestFileBytes, contents)
                         : ReadFileUpTo(name, kMostTestFileBytes, contents);
}

std::string TestFileFault(BoundedRead reading) {
  if (reading == BoundedReadTooLarge)
    return ": файл длиннее " + std::to_string(kMostTestFileBytes) +
           " байт, тест таким не бывает";
  return ": не удалось прочитать файл" + SystemReason();
}
