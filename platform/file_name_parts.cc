#include "platform/file_name_parts.h"

namespace platform {

NameSplit SplitFileName(const char* text, size_t length, size_t lastMost,
                        FileNameParts* parts) {
  // A judge's feedback folder lies deep: the last '/' found from the end.
  size_t start = length;
  while (start > 0 && text[start - 1] != '/') --start;
  const size_t lastLength = length - start;
  if (lastLength == 0) return SplitNamesAFolder;
  if (lastLength > lastMost) return SplitLastTooLong;
  size_t folderLength = start;
  while (folderLength > 1 && text[folderLength - 1] == '/') --folderLength;
  *parts = {folderLength, start, lastLength};
  return SplitDone;
}

}  // namespace platform
