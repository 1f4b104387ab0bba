/*
 * Reads a test's file or standard input up to a fixed size, and puts a refused reading into words.
 */
#include "tools/jury_kit/test_file.h"

#include <cerrno>
#include <cstdio>

#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

BoundedRead ReadTestFile(const char* name, std::string* contents) {
  // Cleared so that an error number left by an earlier call is not taken for this reading's.
  errno = 0;
  return name == nullptr ? ReadStreamUpTo(stdin, kMostTestFileBytes, contents)
                         : ReadFileUpTo(name, kMostTestFileBytes, contents);
}

std::string TestFileFault(BoundedRead reading) {
  if (reading == BoundedReadTooLarge)
    return Say(texts::kTheFileIsLongerThan) +
           std::to_string(kMostTestFileBytes) +
           Say(texts::kBytesWhichNoTestIs);
  return Say(texts::kCouldNotReadTheFile) + SystemReason();
}
