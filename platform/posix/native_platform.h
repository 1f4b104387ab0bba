#ifndef PLATFORM_POSIX_NATIVE_PLATFORM_H_
#define PLATFORM_POSIX_NATIVE_PLATFORM_H_

#include <limits.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>

#include "platform/file_identities.h"
#include "platform/file_writer.h"
#include "platform/platform.h"
#include "platform/terminal_colours.h"

// The POSIX console, files and process. Names are the system's own bytes,
// which the checker shows as they are, so nothing is converted here.
namespace platform {

class PosixConsole final : public Console {
 public:
  void Open();

  void SetColour(Colour colour) override;
  void Write(const char* data, size_t length) override;
  void Tone() override;
  void EndReport() override;

 private:
  void Put(const char* text);

  TerminalColours colours_{false};
};

class PosixProcess final : public Process {
 public:
  void Open(int argc, char** argv);

  int ArgumentCount() override;
  const char* Argument(int index) override;
  const char* OwnPath() override;
  [[noreturn]] void Exit(int status) override;

 private:
  int argc_ = 0;
  char** argv_ = nullptr;
  char ownPath_[PATH_MAX + 1] = {};
};

class PosixFiles final : public Files {
 public:
  OpenStatus OpenReadOnly(const FileName& path, FileHandle* file) override;
  // Closed by the judge, it now reads /dev/null; it is still no output.
  OpenStatus OpenStandardInput(FileHandle* file) override;
  ReadStatus Read(FileHandle file, char* buffer, size_t capacity,
                  size_t* length) override;
  bool Size(FileHandle file, int64_t* size) override;
  void Close(FileHandle file) override;
  bool WriteResultFile(const FileName& path, const char* data,
                       size_t length) override;
  // As standard_streams.h's: name in folder, a link there refused.
  bool WriteMessageFile(const FileName& folder, const char* name,
                        const char* data, size_t length);
  bool RemoveMessageFile(const FileName& folder, const char* name);
  // WriteFileSafely's steps on a name in the system's own bytes.
  static WriteOutcome WriteNamed(const char* path, const char* data,
                                 size_t length, const FileSet& refused,
                                 FileIdentity* written = nullptr,
                                 LinkRule links = LinksFollowed);
  // WriteNamed for a file the program names itself in a folder it was
  // given: name is one name, no path, and a link there makes the write
  // fail. Nothing is joined to be split again. The folder stays open for
  // the next file at the same folder name, which goes where the first went.
  static WriteOutcome WriteFileInFolder(const char* folder,
                                        const char* name, const char* data,
                                        size_t length, const FileSet& refused);
  // Takes the regular file name away from folder, as WriteFileInFolder named
  // it, for a message that must not stand once it could not be corrected;
  // true when the name holds nothing now. A file of refused keeps its name.
  static bool RemoveFileInFolder(const char* folder, const char* name,
                                 const FileSet& refused);
  // The file a name leads to, links followed.
  static bool Identify(const char* path, FileIdentity* identity);

  // Started with standard input closed: it reads /dev/null, and is no
  // file of the check.
  bool standardInputClosed = false;

 private:
  static bool OutOfResources(int error);
  static bool NoFile(int error);
  void Remember(const struct stat& status);

  // The files the checker reads, by device and inode.
  FileIdentities testFiles_;
};

}  // namespace platform

#endif  // PLATFORM_POSIX_NATIVE_PLATFORM_H_
