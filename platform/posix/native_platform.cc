#include "platform/native_platform.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/file_identities.h"
#include "platform/file_writer.h"
#include "platform/platform.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/native_platform.h"
#include "platform/standard_streams.h"
#include "platform/terminal_colours.h"

namespace platform {

void PosixConsole::Open() {
  colours_ = TerminalColours(isatty(STDOUT_FILENO) == 1);
}

void PosixConsole::SetColour(Colour colour) { Put(colours_.Switch(colour)); }

void PosixConsole::Write(const char* data, size_t length) {
  WriteAll(STDOUT_FILENO, data, length);
}

void PosixConsole::Tone() { Put(colours_.Tone()); }

void PosixConsole::EndReport() { Put(colours_.End()); }

void PosixConsole::Put(const char* text) {
  if (*text != '\0') Write(text, std::strlen(text));
}

void PosixProcess::Open(int argc, char** argv) {
  argc_ = argc;
  argv_ = argv;
}

int PosixProcess::ArgumentCount() { return argc_ > 0 ? argc_ - 1 : 0; }

const char* PosixProcess::Argument(int index) { return argv_[index + 1]; }

const char* PosixProcess::OwnPath() {
  ssize_t length = readlink("/proc/self/exe", ownPath_, sizeof ownPath_);
  if (length < 0 || static_cast<size_t>(length) >= sizeof ownPath_) length = 0;
  ownPath_[length] = '\0';
  return ownPath_;
}

void PosixProcess::Exit(int status) { _exit(status); }

OpenStatus PosixFiles::OpenReadOnly(const FileName& name, FileHandle* file) {
  *file = kNoFile;
  const char* path = name.text;
  // Non-blocking only while opening: a FIFO with no writer then reads as
  // empty instead of holding the judge forever.
  int fd = OpenRetrying(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat status;
  if (fd < 0) {
    int error = errno;
    // One that cannot be read still must not become the result file.
    if (stat(path, &status) == 0) Remember(status);
    if (OutOfResources(error)) return OpenNoResources;
    return NoFile(error) ? OpenFailed : OpenFault;
  }
  if (fstat(fd, &status) != 0) {
    int error = errno;
    close(fd);
    return OutOfResources(error) ? OpenNoResources : OpenFault;
  }
  Remember(status);
  if (S_ISDIR(status.st_mode)) {
    close(fd);
    return OpenFailed;
  }
  // Regular files ignore the flag; a FIFO or a device reads blocking.
  if (!S_ISREG(status.st_mode)) {
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  *file = fd;
  return OpenOk;
}

OpenStatus PosixFiles::OpenStandardInput(FileHandle* file) {
  *file = kNoFile;
  if (standardInputClosed) return OpenFailed;
  // The contestant's output, when a file stands behind it: no message may
  // go into it by any name.
  struct stat status;
  if (fstat(STDIN_FILENO, &status) != 0) {
    return OutOfResources(errno) ? OpenNoResources : OpenFault;
  }
  Remember(status);
  *file = STDIN_FILENO;
  return OpenOk;
}

ReadStatus PosixFiles::Read(FileHandle file, char* buffer, size_t capacity,
                            size_t* length) {
  for (;;) {
    ssize_t got = read(file, buffer, capacity);
    if (got > 0) {
      *length = static_cast<size_t>(got);
      return ReadOk;
    }
    if (got == 0) return ReadEnd;
    if (errno != EINTR) return ReadFailed;
  }
}

bool PosixFiles::Size(FileHandle file, int64_t* size) {
  struct stat status;
  if (fstat(file, &status) != 0) return false;
  *size = status.st_size;
  return true;
}

void PosixFiles::Close(FileHandle file) { close(file); }

bool PosixFiles::OutOfResources(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM;
}

// The name leads to no file the checker may read; any other error (EIO
// above all) is the machine failing on a file that is there.
bool PosixFiles::NoFile(int error) {
  return error == ENOENT || error == ENOTDIR || error == EACCES ||
         error == EPERM || error == EISDIR || error == ELOOP ||
         error == ENAMETOOLONG;
}

void PosixFiles::Remember(const struct stat& status) {
  testFiles_.Remember(status.st_dev, status.st_ino);
}

namespace {

// Constant-initialised: nothing runs before main, nothing at exit.
constinit PosixConsole console;
constinit PosixFiles files;
constinit PosixProcess process;

}  // namespace

void InstallNativePlatform(int argc, char** argv) {
  // Started with 0, 1 or 2 closed, the checker would open a test file
  // there, where the console and /dev/stdout reach it. Each open takes the
  // lowest free descriptor, the one just found closed.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      if (fd == STDIN_FILENO) files.standardInputClosed = true;
      OpenRetrying("/dev/null", O_RDWR | O_NOCTTY);
    }
  }
  // A closed pipe on the console, or a limit on file sizes, must not kill
  // the run: a write fails instead, and the run reports it.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  console.Open();
  process.Open(argc, argv);
  Install({&console, &files, &process});
}

bool StandardInputOpen() { return !files.standardInputClosed; }

const char* EnvironmentVariable(const char* name) { return std::getenv(name); }

void WriteStandardError(const char* data, size_t length) {
  WriteAll(STDERR_FILENO, data, length);
}

bool WriteMessageFile(const FileName& folder, const char* name,
                      const char* data, size_t length) {
  return files.WriteMessageFile(folder, name, data, length);
}

bool RemoveMessageFile(const FileName& folder, const char* name) {
  return files.RemoveMessageFile(folder, name);
}

WriteOutcome WriteFileSafely(const char* path, const char* data,
                             size_t length, const FileSet& refused,
                             FileIdentity* written, LinkRule links) {
  return PosixFiles::WriteNamed(path, data, length, refused, written, links);
}

bool IdentifyFile(const char* path, FileIdentity* identity) {
  return PosixFiles::Identify(path, identity);
}

}  // namespace platform
