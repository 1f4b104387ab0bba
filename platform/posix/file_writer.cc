#include "platform/file_writer.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/file_name_parts.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/native_platform.h"
#include "platform/writer_hook.h"

namespace platform {
namespace {

constexpr int kWriteFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
// A look that opens nothing for reading or writing: a test file is only
// ever looked at, so no watcher sees a write, no lease breaks and no
// overlay copies it up.
#ifdef O_PATH
constexpr int kLookFlags = O_PATH | O_CLOEXEC;
#else
constexpr int kLookFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
#endif
// Never through a link or into a file that was there: a file of its own.
constexpr int kCreateFlags =
    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

// Off the stack: a check runs in a few KiB of it. The small names first,
// so that a write with no link to follow touches few pages.
struct Names {
  char last[NAME_MAX + 1];
  char temporary[32];
  char probe[32];
  char attributes[256];
  char folder[PATH_MAX];
  char link[PATH_MAX];
};
Names names;

// The errno of the step that failed, kept across the clean-up after it.
class SavedError {
 public:
  SavedError() : error_(errno) {}
  ~SavedError() { errno = error_; }

 private:
  int error_;
};

void CloseKeepingError(int fd) {
  SavedError saved;
  close(fd);
}

// Readable where it may be, so that its default ACL can be read
// (NewFileMode); where it is not, searching is all a write needs.
int OpenFolder(int base, const char* name) {
  int fd = OpenatRetrying(base, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
  if (fd < 0 && errno == EACCES) {
    fd = OpenatRetrying(base, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
#endif
  return fd;
}

// Splits text at its last '/' into a folder (opened relative to base) and
// the last name, copied into names.last. The folder descriptor, or -1.
int OpenFolderOf(int base, const char* text, size_t length) {
  FileNameParts parts;
  switch (SplitFileName(text, length, NAME_MAX, &parts)) {
    case SplitDone:
      break;
    case SplitNamesAFolder:
      errno = EISDIR;
      return -1;
    case SplitLastTooLong:
      errno = ENAMETOOLONG;
      return -1;
  }
  std::memcpy(names.last, text + parts.lastStart, parts.lastLength);
  names.last[parts.lastLength] = '\0';
  if (parts.folderLength == 0) return OpenFolder(base, ".");
  const size_t folderLength = parts.folderLength;
  // Never reached through open's own check, but never overrun either.
  if (folderLength >= sizeof names.folder) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(names.folder, text, folderLength);
  names.folder[folderLength] = '\0';
  return OpenFolder(base, names.folder);
}

// The folder the name finally lies in, once, with the last name in
// names.last: every later step works relative to it, so a folder swapped
// meanwhile changes nothing. A link in the last part is followed, relative
// to the folder it lies in.
int OpenFinalFolder(const char* path, LinkRule links) {
  int folder = OpenFolderOf(AT_FDCWD, path, std::strlen(path));
  if (links != LinksFollowed) return folder;
  for (int hops = 0; folder >= 0; ++hops) {
    ssize_t got = readlinkat(folder, names.last, names.link, sizeof names.link);
    if (got < 0) return folder;  // not a link, or nothing there yet
    if (hops == 40 || static_cast<size_t>(got) >= sizeof names.link) {
      close(folder);
      errno = ELOOP;
      return -1;
    }
    int next = OpenFolderOf(folder, names.link, static_cast<size_t>(got));
    close(folder);
    folder = next;
  }
  return -1;
}

// Sixteen hex digits no other process can guess, so a name made ready in
// advance cannot stand in the way or be written into.
void MakeTemporaryName(char* name, unsigned attempt) {
  uint64_t random = 0;
  if (getrandom(&random, sizeof random, GRND_NONBLOCK) !=
      static_cast<ssize_t>(sizeof random)) {
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    random = (static_cast<uint64_t>(now.tv_nsec) << 20) ^
             static_cast<uint64_t>(now.tv_sec) ^
             (static_cast<uint64_t>(getpid()) << 40) ^ attempt;
  }
  std::memcpy(name, ".check-", 7);
  for (int i = 0; i < 16; ++i) {
    name[7 + i] = "0123456789abcdef"[(random >> (4 * i)) & 15];
  }
  std::memcpy(name + 23, ".tmp", 5);
}

// A new file in the folder, its name in name (32 bytes).
int CreateTemporary(int folder, char* name, mode_t mode) {
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    MakeTemporaryName(name, attempt);
    ReachWriterMoment(MomentTemporaryNamed, name);
    int fd = OpenatRetrying(folder, name, kCreateFlags, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Attributes a new file would be made without: an ACL, user.* and the
// like. The label every new file gets anyway does not count.
bool HasOwnAttributes(int fd) {
  ssize_t length = flistxattr(fd, names.attributes, sizeof names.attributes);
  if (length < 0) return errno == ERANGE;  // more than fit: some are its own
  const char* name = names.attributes;
  const char* end = names.attributes + length;
  while (name < end) {
    if (std::strcmp(name, "security.selinux") != 0) return true;
    name += std::strlen(name) + 1;
  }
  return false;
}

mode_t UmaskMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The mode any new file gets in the folder: the umask's, or that of the
// folder's default ACL, which the umask does not touch. With such an ACL
// it is read off an empty file made there for a moment, so that the bytes
// never sit in a file others may open.
mode_t FindNewFileMode(int folder) {
  if (fgetxattr(folder, "system.posix_acl_default", nullptr, 0) < 0 &&
      (errno == ENODATA || errno == ENOTSUP)) {
    return UmaskMode();
  }
  int fd = CreateTemporary(folder, names.probe, 0666);
  if (fd >= 0) {
    struct stat status;
    bool found = fstat(fd, &status) == 0;
    close(fd);
    unlinkat(folder, names.probe, 0);
    if (found) return status.st_mode & 0777;
  }
  return UmaskMode();
}

// A judge's folder takes several messages (WriteFileInFolder): it is
// opened once for them all, and a new file's mode there found once.
struct HeldFolder {
  int fd = -1;
  bool modeFound = false;
  mode_t newFileMode = 0;
  char path[PATH_MAX];  // the name it was opened by
};
HeldFolder held;

mode_t NewFileMode(int folder) {
  if (folder != held.fd) return FindNewFileMode(folder);
  if (!held.modeFound) {
    held.newFileMode = FindNewFileMode(folder);
    held.modeFound = true;
  }
  return held.newFileMode;
}

// The new bytes from the start, then the file cut to their length, so a
// failed write still leaves a whole file's worth of bytes, never none.
bool WriteInPlace(int fd, const struct stat& status, const char* data,
                  size_t length) {
  bool written;
  if (S_ISREG(status.st_mode)) {
    written = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, data, length) &&
              ftruncate(fd, static_cast<off_t>(length)) == 0;
  } else {
    // A FIFO with a reader, or a device: blocking, as any writer is.
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    written = WriteAll(fd, data, length);
  }
  if (!written) {
    CloseKeepingError(fd);
    return false;
  }
  return close(fd) == 0;
}

TargetFacts FactsOf(int fd, const struct stat& status, const FileSet& refused) {
  TargetFacts facts = {};
  facts.refused = refused.Holds(status.st_dev, status.st_ino);
  facts.kind = S_ISREG(status.st_mode)   ? TargetRegular
               : S_ISDIR(status.st_mode) ? TargetFolder
                                         : TargetOther;
  facts.severalNames = status.st_nlink > 1;
  facts.ownAttributes =
      facts.kind == TargetRegular && !facts.refused && HasOwnAttributes(fd);
  return facts;
}

// The new file gets the old one's owner and mode only now that it is
// whole, or with no old file (a link stood at the name) a new file's mode.
// False when the owner cannot be given.
bool TakeLooks(int fd, int folder, const struct stat* oldFile) {
  if (oldFile == nullptr) return fchmod(fd, NewFileMode(folder)) == 0;
  const struct stat& old = *oldFile;
  struct stat fresh;
  if (fstat(fd, &fresh) != 0) return false;
  if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  return fchmod(fd, old.st_mode & 07777 &
                        ~static_cast<mode_t>(S_ISUID | S_ISGID)) == 0;
}

enum class [[nodiscard]] ReplaceOutcome { ReplaceDone, ReplaceFailed, ReplaceCannot };
using enum ReplaceOutcome;

// ReplaceCannot: the folder takes no new file, or the new one cannot stand
// in for the old; nothing was changed, and an old file may be written in
// place. Where it may not (only, true), the folder's default ACL on the new
// file is taken as it comes.
ReplaceOutcome Replace(int folder, const char* name, const struct stat* old,
                       bool only, const char* data, size_t length,
                       FileIdentity* written) {
  int fd = CreateTemporary(folder, names.temporary, 0600);
  if (fd < 0) {
    return errno == EACCES || errno == EPERM || errno == EROFS
               ? ReplaceCannot
               : ReplaceFailed;
  }
  ReachWriterMoment(MomentTemporaryCreated);
  // The folder's default ACL gave it entries the old file lacks.
  if (!only && HasOwnAttributes(fd)) {
    close(fd);
    unlinkat(folder, names.temporary, 0);
    return ReplaceCannot;
  }
  struct stat status;
  if (!WriteAll(fd, data, length) || fstat(fd, &status) != 0) {
    CloseKeepingError(fd);
    SavedError saved;
    unlinkat(folder, names.temporary, 0);
    return ReplaceFailed;
  }
  bool looks = TakeLooks(fd, folder, old);
  bool closed = close(fd) == 0;
  if (!looks || !closed) {
    SavedError saved;
    unlinkat(folder, names.temporary, 0);
    return closed ? ReplaceCannot : ReplaceFailed;
  }
  ReachWriterMoment(MomentTemporaryWritten);
  if (renameat(folder, names.temporary, folder, name) != 0) {
    SavedError saved;
    unlinkat(folder, names.temporary, 0);
    // A file its folder will not let go of (sticky, or mounted on its own)
    // can still be rewritten where it is.
    return ReplaceCannot;
  }
  if (written != nullptr) *written = {status.st_dev, status.st_ino};
  return ReplaceDone;
}

// A file made at a name that held nothing (kCreateFlags, mode 0600): the
// writer's alone until it is whole, then given a new file's mode. A failed
// one is taken away again, so the name holds nothing, as before.
bool WriteNewFile(int folder, const char* name, int fd, const char* data,
                  size_t length, FileIdentity* written) {
  ReachWriterMoment(MomentTemporaryCreated);
  struct stat status;
  bool whole = WriteAll(fd, data, length) &&
               (written == nullptr || fstat(fd, &status) == 0);
  if (whole) ReachWriterMoment(MomentTemporaryWritten);
  bool done = whole && fchmod(fd, NewFileMode(folder)) == 0;
  if (done) {
    done = close(fd) == 0;
  } else {
    CloseKeepingError(fd);
  }
  if (!done) {
    SavedError saved;
    unlinkat(folder, name, 0);
    return false;
  }
  if (written != nullptr) *written = {status.st_dev, status.st_ino};
  return true;
}

// What the name leads to, looked at without opening it for writing; false
// with errno when the look fails.
bool LookAt(int folder, const char* name, int flags, struct stat* status) {
  int fd = OpenatRetrying(folder, name, kLookFlags | flags);
  if (fd < 0) return false;
  bool seen = fstat(fd, status) == 0;
  CloseKeepingError(fd);
  return seen;
}

enum class [[nodiscard]] StreamLook { StreamNone, StreamOpened, StreamRefused, StreamFailed };
using enum StreamLook;

// A device, a FIFO or a pipe reached through any name, /dev/stdout among
// them, is written through, and so is a file that has no name left (a
// descriptor's link under /proc); a regular file with a name only by its
// final folder (StreamNone), and a file to leave alone is never opened for
// writing at all.
StreamLook OpenStream(const char* path, const FileSet& refused, int* opened,
                      struct stat* status) {
  if (!LookAt(AT_FDCWD, path, 0, status)) {
    // ENOENT: nothing there yet, or a link that dangles.
    return errno == ENOENT ? StreamNone : StreamFailed;
  }
  if (refused.Holds(status->st_dev, status->st_ino)) return StreamRefused;
  if (S_ISREG(status->st_mode) && status->st_nlink > 0) return StreamNone;
  int fd = OpenRetrying(path, kWriteFlags);
  if (fd < 0) return errno == ENOENT ? StreamNone : StreamFailed;
  // Decided again on the file opened: the name may lead elsewhere by now.
  if (fstat(fd, status) != 0) {
    CloseKeepingError(fd);
    return StreamFailed;
  }
  if (S_ISREG(status->st_mode) && status->st_nlink > 0) {
    close(fd);
    return StreamNone;
  }
  *opened = fd;
  return StreamOpened;
}

// Through the file opened, once its facts allow it: in place, or by a new
// file in folder (-1 for none) renamed over name.
WriteOutcome WriteOpened(int fd, const struct stat& status, int folder,
                         const char* name, const FileSet& refused,
                         const char* data, size_t length,
                         FileIdentity* written, LinkRule links) {
  TargetFacts facts = FactsOf(fd, status, refused);
  WriteWay way = ChooseWay(facts, links);
  if (way == WayRefuse) {
    close(fd);
    if (facts.refused) return WriteRefused;
    errno = EISDIR;
    return WriteFailed;
  }
  if (way == WayReplace && folder >= 0) {
    // The other names must keep their bytes: never in place then.
    const bool only = facts.severalNames && links == LinksReplaced;
    ReplaceOutcome replaced =
        Replace(folder, name, &status, only, data, length, written);
    if (replaced != ReplaceCannot || only) {
      CloseKeepingError(fd);
      return replaced == ReplaceDone     ? WriteDone
             : replaced == ReplaceCannot ? WriteSharedKept
                                         : WriteFailed;
    }
  }
  if (written != nullptr) *written = {status.st_dev, status.st_ino};
  return WriteInPlace(fd, status, data, length) ? WriteDone : WriteFailed;
}

// A symlink at name (LinksReplaced) gets a new file put in its place; the
// file it leads to is never opened, but one to leave alone is refused all
// the same, as by any other name.
WriteOutcome ReplaceLink(int folder, const char* name, const char* data,
                         size_t length, const FileSet& refused,
                         FileIdentity* written) {
  struct stat target;
  if (fstatat(folder, name, &target, 0) == 0 &&
      refused.Holds(target.st_dev, target.st_ino)) {
    return WriteRefused;
  }
  switch (Replace(folder, name, nullptr, true, data, length, written)) {
    case ReplaceDone:
      return WriteDone;
    case ReplaceCannot:
      return WriteSharedKept;
    case ReplaceFailed:
      break;
  }
  return WriteFailed;
}

// The file at name in the folder; a link there is never followed.
WriteOutcome WriteInFolder(int folder, const char* name, const char* data,
                           size_t length, const FileSet& refused,
                           FileIdentity* written, LinkRule links) {
  ReachWriterMoment(MomentFolderOpened);
  // Made there when nothing is: the look and the making are one step, so
  // nothing planted at the name meanwhile is written through.
  ReachWriterMoment(MomentNameFree);
  int fd = OpenatRetrying(folder, name, kCreateFlags, 0600);
  WriteOutcome outcome = WriteFailed;
  if (fd >= 0) {
    if (WriteNewFile(folder, name, fd, data, length, written))
      outcome = WriteDone;
  } else if (errno == EEXIST || errno == EACCES || errno == EPERM ||
             errno == EROFS) {
    // Something is there, or a folder that takes no new file may still
    // hold one to rewrite. Not followed: a link put there since would lead
    // elsewhere.
    int made = errno;
    struct stat status;
    if (LookAt(folder, name, O_NOFOLLOW, &status)) {
      if (refused.Holds(status.st_dev, status.st_ino)) return WriteRefused;
      // The link itself, looked at: writing would not follow it either.
      if (S_ISLNK(status.st_mode)) {
        if (links == LinksReplaced)
          return ReplaceLink(folder, name, data, length, refused, written);
        errno = ELOOP;
        return WriteFailed;
      }
    }
    fd = OpenatRetrying(folder, name, kWriteFlags | O_NOFOLLOW);
    if (fd < 0) {
      if (errno == ELOOP && links == LinksReplaced) {
        outcome = ReplaceLink(folder, name, data, length, refused, written);
      } else if (errno == ENOENT) {
        errno = made;
      }
    } else if (fstat(fd, &status) == 0) {
      outcome = WriteOpened(fd, status, folder, name, refused, data, length,
                            written, links);
    } else {
      CloseKeepingError(fd);
    }
  }
  return outcome;
}

}  // namespace

WriteOutcome PosixFiles::WriteNamed(const char* path, const char* data,
                                   size_t length, const FileSet& refused,
                                   FileIdentity* written, LinkRule links) {
  struct stat status;
  // A name that may not be a link leads to nothing that the look from its
  // folder below misses.
  if (links == LinksFollowed) {
    int stream = -1;
    switch (OpenStream(path, refused, &stream, &status)) {
      case StreamNone:
        break;
      case StreamOpened:
        return WriteOpened(stream, status, -1, nullptr, refused, data, length,
                           written, links);
      case StreamRefused:
        return WriteRefused;
      case StreamFailed:
        return WriteFailed;
    }
  }

  int folder = OpenFinalFolder(path, links);
  if (folder < 0) return WriteFailed;
  WriteOutcome outcome =
      WriteInFolder(folder, names.last, data, length, refused, written, links);
  CloseKeepingError(folder);
  return outcome;
}

namespace {

// The folder by that name, held open for the files after; false with errno.
bool HoldFolder(const char* folder) {
  if (held.fd >= 0 && std::strcmp(held.path, folder) == 0) return true;
  if (held.fd >= 0) close(held.fd);
  held.fd = -1;
  held.modeFound = false;
  size_t folderLength = std::strlen(folder);
  // Longer than any name open takes: its own error.
  if (folderLength >= sizeof held.path) {
    errno = ENAMETOOLONG;
    return false;
  }
  int fd = OpenFolder(AT_FDCWD, folder);
  if (fd < 0) return false;
  std::memcpy(held.path, folder, folderLength + 1);
  held.fd = fd;
  return true;
}

}  // namespace

WriteOutcome PosixFiles::WriteFileInFolder(const char* folder,
                                          const char* name, const char* data,
                                          size_t length,
                                          const FileSet& refused) {
  if (!HoldFolder(folder)) return WriteFailed;
  return WriteInFolder(held.fd, name, data, length, refused, nullptr,
                       LinksRefused);
}

bool PosixFiles::RemoveFileInFolder(const char* folder, const char* name,
                                    const FileSet& refused) {
  if (!HoldFolder(folder)) return false;
  struct stat status;
  if (!LookAt(held.fd, name, O_NOFOLLOW, &status)) return errno == ENOENT;
  // Only a file of the writer's own: never a test file's name.
  if (!S_ISREG(status.st_mode) || refused.Holds(status.st_dev, status.st_ino))
    return false;
  return unlinkat(held.fd, name, 0) == 0 || errno == ENOENT;
}

bool PosixFiles::WriteResultFile(const FileName& path, const char* data,
                                 size_t length) {
  return WriteNamed(path.text, data, length, testFiles_) == WriteDone;
}

bool PosixFiles::WriteMessageFile(const FileName& folder, const char* name,
                                  const char* data, size_t length) {
  // Nothing of it goes outside the folder the judge made for it.
  return WriteFileInFolder(folder.text, name, data, length, testFiles_) ==
         WriteDone;
}

bool PosixFiles::RemoveMessageFile(const FileName& folder, const char* name) {
  return RemoveFileInFolder(folder.text, name, testFiles_);
}

bool PosixFiles::Identify(const char* path, FileIdentity* identity) {
  struct stat status;
  if (stat(path, &status) != 0) return false;
  *identity = {status.st_dev, status.st_ino};
  return true;
}

}  // namespace platform
