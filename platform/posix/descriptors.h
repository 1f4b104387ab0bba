#ifndef PLATFORM_POSIX_DESCRIPTORS_H_
#define PLATFORM_POSIX_DESCRIPTORS_H_

#include <errno.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

// What the POSIX platform's parts do alike with descriptors: a signal that
// interrupts a call is never taken for its failure.
namespace platform {

inline int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

inline int OpenatRetrying(int folder, const char* name, int flags,
                          mode_t mode = 0) {
  int fd;
  do {
    fd = openat(folder, name, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Every byte or a failure; partial writes are resumed.
inline bool WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace platform

#endif  // PLATFORM_POSIX_DESCRIPTORS_H_
