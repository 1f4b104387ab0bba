/*
 * Connects the program's console, file and process interfaces to POSIX system calls.
 * InstallNativePlatform has to run before they are used: it ignores SIGPIPE, lets the console ask
 * once whether standard output is a terminal, keeps the command line, and then installs the three
 * static objects. Console, standard error and result file share one write loop, whose failure is
 * dropped for the first two and returned for the file. Descriptors serve directly as file handles.
 */
#include "platform/native_platform.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "platform/platform.h"
#include "platform/standard_streams.h"
#include "platform/terminal_colours.h"

namespace platform {
namespace {

// Every byte or a failure; interrupted and partial writes are resumed.
bool WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // If 8 of 20 bytes were taken, the next write starts at byte 8 with 12 left.
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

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

  // Plain text until Open has run: isatty cannot be asked during constant initialisation.
  TerminalColours colours_{false};
};

class PosixFiles final : public Files {
 public:
  FileHandle OpenReadOnly(const char* path) override {
    // Non-blocking only while opening: a FIFO with no writer then reads as
    // empty instead of holding the judge forever.
    int fd;
    do {
      fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return kNoFile;
    struct stat status;
    // A read-only open succeeds on a folder, though reading from it would fail, so a folder is
    // turned away here.
    if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
      close(fd);
      return kNoFile;
    }
    // Regular files ignore the flag; a FIFO or a device reads blocking.
    if (!S_ISREG(status.st_mode)) {
      int flags = fcntl(fd, F_GETFL);
      if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
  }

  ReadStatus Read(FileHandle file, char* buffer, size_t capacity,
                  size_t* length) override {
    for (;;) {
      ssize_t got = read(file, buffer, capacity);
      if (got > 0) {
        *length = static_cast<size_t>(got);
        return ReadOk;
      }
      // A capacity of 0 would end up here too and look like the end of the file. The length is set
      // only together with ReadOk.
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

  bool WriteResultFile(const char* path, const char* data,
                       size_t length) override {
    int fd;
    do {
      fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY,
                0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    bool written = WriteAll(fd, data, length);
    // Closed even after a failed write, so the descriptor is released; close can itself report a
    // delayed write error, so its result counts.
    bool closed = close(fd) == 0;
    return written && closed;
  }
};

class PosixProcess final : public Process {
 public:
  void Open(int argc, char** argv) {
    argc_ = argc;
    argv_ = argv;
  }

  int ArgumentCount() override { return argc_ > 0 ? argc_ - 1 : 0; }
  // Skips the program name: with argc 3, indexes 0 and 1 give argv[1] and argv[2]. The index must
  // be below ArgumentCount.
  const char* Argument(int index) override { return argv_[index + 1]; }
  const char* OwnPath() override {
    ssize_t length = readlink("/proc/self/exe", ownPath_, sizeof ownPath_);
    // readlink adds no null and cuts a long path silently. A result that fills the buffer may be
    // cut and leaves no room for the null, so it becomes an empty path, as a failure does.
    if (length < 0 || static_cast<size_t>(length) >= sizeof ownPath_) length = 0;
    ownPath_[length] = '\0';
    return ownPath_;
  }
  // _exit runs no exit handlers and flushes no stdio buffers; the writes above go straight to
  // descriptors and do not depend on either.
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
  // A closed pipe on the console must not kill the run before it exits.
  signal(SIGPIPE, SIG_IGN);
  console.Open();
  process.Open(argc, argv);
  Install({&console, &files, &process});
}

FileHandle StandardInput() {
  // F_GETFD fails on a closed descriptor and consumes no input.
  return fcntl(STDIN_FILENO, F_GETFD) == -1 ? kNoFile : STDIN_FILENO;
}

void WriteStandardError(const char* data, size_t length) {
  WriteAll(STDERR_FILENO, data, length);
}

}  // namespace platform
