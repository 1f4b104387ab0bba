#ifndef PLATFORM_POSIX_RESULT_FILE_H_
#define PLATFORM_POSIX_RESULT_FILE_H_

#include <cstddef>

#include "platform/file_identities.h"

namespace platform {

// Writes the result file. An absent or regular file is replaced by a whole
// new one renamed over it, so a judging system never reads part of a
// verdict and a failure leaves the old one; a symlink keeps pointing at it.
// A device, a FIFO with a reader, a file with several names, or one in a
// folder that takes no new file is written in place. False when the file
// is one of testFiles, when a FIFO has no reader, and when any step fails.
bool WriteResultFileAt(const char* path, const char* data, size_t length,
                       const FileIdentities& testFiles);

}  // namespace platform

#endif  // PLATFORM_POSIX_RESULT_FILE_H_
