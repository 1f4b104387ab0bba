#ifndef PLATFORM_POSIX_DESCRIPTORS_H_
#define PLATFORM_POSIX_DESCRIPTORS_H_

#include <errno.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <utility>

// What the POSIX platform's parts do alike with descriptors: a signal that
// interrupts a call is never taken for its failure.
namespace platform {

// The one owner of a descriptor: closed when it goes, or when another
// takes its place.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Above the standard three, so that moving one onto them in a child
  // never overwrites another, and none is already the one it goes to (a
  // dup2 onto itself would keep close-on-exec).
  bool LiftAboveStandard() {
    if (fd_ < 0 || fd_ > 2) return fd_ >= 0;
    Reset(::fcntl(fd_, F_DUPFD_CLOEXEC, 3));
    return fd_ >= 0;
  }

 private:
  int fd_ = -1;
};

// Both ends close-on-exec and above the standard three.
inline bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  readEnd.Reset(ends[0]);
  writeEnd.Reset(ends[1]);
  return readEnd.LiftAboveStandard() && writeEnd.LiftAboveStandard();
}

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
