#include "platform/posix/result_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/posix/descriptors.h"

namespace platform {
namespace {

// The name that is replaced: symlinks in the last part of path are followed,
// so that a link stays and its target gets the verdict. False when that
// name does not fit or the links do not end.
bool FollowLinks(const char* path, char* name, size_t capacity) {
  size_t length = std::strlen(path);
  if (length >= capacity) return false;
  std::memcpy(name, path, length + 1);
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    ssize_t got = readlink(name, target, sizeof target);
    if (got < 0) return true;  // not a link, or nothing there yet
    size_t targetLength = static_cast<size_t>(got);
    if (targetLength >= sizeof target) return false;
    // A relative target is taken in the link's folder.
    size_t keep = 0;
    if (target[0] != '/') {
      const char* slash = std::strrchr(name, '/');
      if (slash != nullptr) keep = static_cast<size_t>(slash - name) + 1;
    }
    if (keep + targetLength >= capacity) return false;
    std::memcpy(name + keep, target, targetLength);
    name[keep + targetLength] = '\0';
  }
  return false;
}

// A new, empty file beside name, created as the checker creates any file;
// -1 when the folder takes none. Its name goes into temporary.
int CreateTemporaryBeside(const char* name, char* temporary,
                          size_t capacity) {
  const char* slash = std::strrchr(name, '/');
  int folder = slash == nullptr ? 0 : static_cast<int>(slash - name) + 1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    int length = std::snprintf(temporary, capacity, "%.*s.check-%ld-%d.tmp",
                               folder, name, static_cast<long>(getpid()),
                               attempt);
    if (length < 0 || static_cast<size_t>(length) >= capacity) {
      errno = ENAMETOOLONG;
      return -1;
    }
    int fd = OpenRetrying(temporary,
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Through an open descriptor, as a write in place has to go.
bool WriteInPlace(int fd, bool truncate, const char* data, size_t length) {
  bool written =
      (!truncate || ftruncate(fd, 0) == 0) && WriteAll(fd, data, length);
  bool closed = close(fd) == 0;
  return written && closed;
}

// The new file looks to the judge as the old one did, owner included; false
// where it cannot, and then the old one is written in place.
bool TakeLooks(int fd, const struct stat& old) {
  struct stat fresh;
  if (fstat(fd, &fresh) != 0) return false;
  if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  return fchmod(fd, old.st_mode & 0777) == 0;
}

}  // namespace

bool WriteResultFileAt(const char* path, const char* data, size_t length,
                       const FileIdentities& testFiles) {
  // Not blocking: a FIFO with no reader fails at once instead of holding
  // the judge. Nothing is created or truncated yet.
  int existing =
      OpenRetrying(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat status = {};
  if (existing >= 0) {
    if (fstat(existing, &status) != 0 ||
        testFiles.Holds(status.st_dev, status.st_ino)) {
      close(existing);
      return false;
    }
    if (!S_ISREG(status.st_mode)) {
      int flags = fcntl(existing, F_GETFL);
      if (flags >= 0) fcntl(existing, F_SETFL, flags & ~O_NONBLOCK);
      return WriteInPlace(existing, false, data, length);
    }
    // Every name of a file with several must see the verdict.
    if (status.st_nlink > 1) return WriteInPlace(existing, true, data, length);
  } else if (errno != ENOENT) {
    return false;
  }

  // The name followed must lead to the file just opened, or to nothing.
  char name[2 * PATH_MAX];
  char temporary[2 * PATH_MAX + 64];
  struct stat named;
  bool replaceable =
      FollowLinks(path, name, sizeof name) &&
      (existing < 0 ? lstat(name, &named) != 0 && errno == ENOENT
                    : stat(name, &named) == 0 &&
                          named.st_dev == status.st_dev &&
                          named.st_ino == status.st_ino);
  int fd = replaceable
               ? CreateTemporaryBeside(name, temporary, sizeof temporary)
               : -1;
  if (fd < 0) {
    // A folder that takes no new file can still have its file rewritten.
    bool inPlace = !replaceable || errno == EACCES || errno == EPERM ||
                   errno == EROFS || errno == ENAMETOOLONG;
    if (existing >= 0) {
      if (inPlace) return WriteInPlace(existing, true, data, length);
      close(existing);
      return false;
    }
    if (!inPlace) return false;
    fd = OpenRetrying(path,
                      O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY |
                          O_NONBLOCK,
                      0666);
    return fd >= 0 && WriteInPlace(fd, false, data, length);
  }

  bool looks = existing < 0 || TakeLooks(fd, status);
  bool written = looks && WriteAll(fd, data, length);
  bool closed = close(fd) == 0;
  if (written && closed && rename(temporary, name) == 0) {
    if (existing >= 0) close(existing);
    return true;
  }
  unlink(temporary);
  if (existing < 0) return false;
  // A file that the new one cannot stand in for (another owner's), or that
  // its folder will not let go of (in a sticky folder, mounted on its own),
  // is rewritten where it is; a failed write leaves it alone.
  if (!looks || (written && closed)) {
    return WriteInPlace(existing, true, data, length);
  }
  close(existing);
  return false;
}

}  // namespace platform
