#ifndef UTIL_STANDARD_DESCRIPTORS_H_
#define UTIL_STANDARD_DESCRIPTORS_H_

#include <fcntl.h>
#include <unistd.h>

// Descriptors 0, 1 and 2 that the caller left closed are opened on
// /dev/null, as the checker does, so that no file the program opens later
// lands on one of them: read as standard input, written by a message, or
// handed on to a child.
inline void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    const int opened = ::open("/dev/null", O_RDWR);
    // Lower descriptors are open by now, so the one made is fd itself.
    if (opened > fd) ::close(opened);
  }
}

#endif  // UTIL_STANDARD_DESCRIPTORS_H_
