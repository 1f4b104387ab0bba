#ifndef PLATFORM_FILE_NAME_PARTS_H_
#define PLATFORM_FILE_NAME_PARTS_H_

#include <cstddef>
#include <cstdint>

namespace platform {

// Where a POSIX name is cut for the writer: the folder it lies in, which is
// opened, and the last part, which is made or replaced there.
struct FileNameParts {
  size_t folderLength;  // of text's start; 0 for the current folder
  size_t lastStart;
  size_t lastLength;
};

enum class [[nodiscard]] NameSplit : uint8_t {
  SplitDone,
  SplitNamesAFolder,  // it ends in '/': never a file to write
  SplitLastTooLong,   // its last part is longer than the system takes
};
using enum NameSplit;

// Cut at the last '/': "/x" lies in "/", "a//x" in "a", "x" in the current
// folder. lastMost is the longest last part the system takes (NAME_MAX).
NameSplit SplitFileName(const char* text, size_t length, size_t lastMost,
                        FileNameParts* parts);

}  // namespace platform

#endif  // PLATFORM_FILE_NAME_PARTS_H_
