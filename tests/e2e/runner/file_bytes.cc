#include "file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "case_error.h"
#include "unique_fd.h"

namespace e2e {

std::string ErrnoText(int error) { return std::strerror(error); }

std::string ReadFileAt(int dir_fd, const std::string& name) {
  // O_NONBLOCK: a FIFO standing where a file was expected must not hang us.
  UniqueFd fd(::openat(dir_fd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid())
    throw CaseBroken("cannot open " + name + ": " + ErrnoText(errno));
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) return bytes;
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CaseBroken("cannot read " + name + ": " + ErrnoText(errno));
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
}

void WriteAll(int fd, std::string_view bytes, const std::string& what) {
  while (!bytes.empty()) {
    ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CaseBroken("cannot write " + what + ": " + ErrnoText(errno));
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
}

}  // namespace e2e
