/*
 * Reads and writes whole files for the runner, turning a failure into a CaseBroken that carries
 * the path or label and the system's reason.
 */
#include "file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "case_error.h"
#include "tools/whole_file.h"

namespace e2e {

std::string ErrnoText(int error) { return std::strerror(error); }

std::string ReadCaseFile(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path.c_str(), &bytes))
    throw CaseBroken("cannot read " + path + ": " + ErrnoText(errno));
  return bytes;
}

void WriteAll(int fd, std::string_view bytes, const std::string& what) {
  // A write may take fewer bytes than offered: if 4 of 10 went, the next round offers the other 6.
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
