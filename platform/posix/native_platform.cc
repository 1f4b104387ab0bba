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
#include "platform/posix/folder_writer.h"
#include "platform/standard_streams.h"
#include "platform/terminal_colours.h"

namespace platform {
namespace {

class PosixConsole final : public Console {
 public:
  void Open() { colours_ = TerminalColours(isatty(STDOUT_FILENO) == 1); }

  void SetColour(Colour colour) override { Put(colours_.Switch(colour)); }
  void Write(const char* data, size_t length) override {
    WriteAll(STDOUT_FILENO, data, length);
  }
  void Tone() override { Put(colours_.Tone()); }
  void EndReport() override { Put(colours_.End()); }

 private:
  void Put(const char* text) {
    if (*text != '\0') Write(text, std::strlen(text));
  }

  TerminalColours colours_{false};
};

class PosixFiles final : public Files {
 public:
  OpenStatus OpenReadOnly(const FileName& name, FileHandle* file) override {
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

  ReadStatus Read(FileHandle file, char* buffer, size_t capacity,
                  size_t* length) override {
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

  bool Size(FileHandle file, int64_t* size) override {
    struct stat status;
    if (fstat(file, &status) != 0) return false;
    *size = status.st_size;
    return true;
  }

  void Close(FileHandle file) override { close(file); }

  bool WriteResultFile(const FileName& path, const char* data,
                       size_t length) override {
    return WriteFileSafely(path.text, data, length, testFiles_) == WriteDone;
  }

  const FileSet& TestFiles() const { return testFiles_; }

  // Closed by the judge, it now reads /dev/null; it is still no output.
  OpenStatus OpenStandardInput(FileHandle* file) override {
    *file = kNoFile;
    if (standardInputClosed) return OpenFailed;
    // The contestant's output, when a file stands behind it: no message
    // may go into it by any name.
    struct stat status;
    if (fstat(STDIN_FILENO, &status) != 0) {
      return OutOfResources(errno) ? OpenNoResources : OpenFault;
    }
    Remember(status);
    *file = STDIN_FILENO;
    return OpenOk;
  }

  bool standardInputClosed = false;

 private:
  static bool OutOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM;
  }
  // The name leads to no file the checker may read; any other error (EIO
  // above all) is the machine failing on a file that is there.
  static bool NoFile(int error) {
    return error == ENOENT || error == ENOTDIR || error == EACCES ||
           error == EPERM || error == EISDIR || error == ELOOP ||
           error == ENAMETOOLONG;
  }
  void Remember(const struct stat& status) {
    testFiles_.Remember(status.st_dev, status.st_ino);
  }

  FileIdentities testFiles_;
};

class PosixProcess final : public Process {
 public:
  void Open(int argc, char** argv) {
    argc_ = argc;
    argv_ = argv;
  }

  int ArgumentCount() override { return argc_ > 0 ? argc_ - 1 : 0; }
  const char* Argument(int index) override { return argv_[index + 1]; }
  const char* OwnPath() override {
    ssize_t length = readlink("/proc/self/exe", ownPath_, sizeof ownPath_);
    if (length < 0 || static_cast<size_t>(length) >= sizeof ownPath_) length = 0;
    ownPath_[length] = '\0';
    return ownPath_;
  }
  [[noreturn]] void Exit(int status) override { _exit(status); }

 private:
  int argc_ = 0;
  char** argv_ = nullptr;
  char ownPath_[PATH_MAX + 1] = {};
};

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
  // Nothing of it goes outside the folder the judge made for it.
  return WriteFileInFolder(folder.text, name, data, length, files.TestFiles()) ==
         WriteDone;
}

bool RemoveMessageFile(const FileName& folder, const char* name) {
  return RemoveFileInFolder(folder.text, name, files.TestFiles());
}

}  // namespace platform
