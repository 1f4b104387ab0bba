#ifndef PLATFORM_POSIX_FOLDER_WRITER_H_
#define PLATFORM_POSIX_FOLDER_WRITER_H_

#include <cstddef>

#include "platform/file_writer.h"

namespace platform {

// WriteFileSafely for a file the program names itself in a folder it was
// given: name is one name, no path, and a link there makes the write fail.
// Nothing is joined to be split again. The folder stays open for the next
// file at the same folder name, which goes where the first went.
WriteOutcome WriteFileInFolder(const char* folder, const char* name,
                               const char* data, size_t length,
                               const FileSet& refused);

// Takes the regular file name away from folder, as WriteFileInFolder named
// it, for a message that must not stand once it could not be corrected;
// true when the name holds nothing now. A file of refused keeps its name.
bool RemoveFileInFolder(const char* folder, const char* name,
                        const FileSet& refused);

}  // namespace platform

#endif  // PLATFORM_POSIX_FOLDER_WRITER_H_
