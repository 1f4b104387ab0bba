#ifndef PLATFORM_MEMORY_MEMORY_PLATFORM_H_
#define PLATFORM_MEMORY_MEMORY_PLATFORM_H_

#include <cstddef>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal_colours.h"

namespace platform {

// Thrown by the double's Exit so that a run ends back in the test; the
// checker's own code never sees it.
struct ProcessEnded {
  int status;
};

// Bytes a file goes on with after those it holds, read where they come
// from as the checker asks for them: an output too large to hold, or one
// that cannot be read twice.
class StreamedBytes {
 public:
  // As Files::Read, from offset on.
  virtual ReadStatus ReadAt(int64_t offset, char* buffer, size_t capacity,
                            size_t* length) = 0;
  virtual int64_t Size() = 0;

 protected:
  ~StreamedBytes() = default;
};

// An in-memory console, file system and process for running the whole
// checker inside another program: a test, the fuzzer, the jury's tools.
class MemoryPlatform final : public Console, public Files, public Process {
 public:
  struct File {
    std::string bytes;
    // What follows bytes, not owned; none: the file ends with them.
    StreamedBytes* rest = nullptr;
    bool openable = true;
    // There, but the machine fails opening it (an I/O error).
    bool openFaults = false;
    bool sizeFails = false;
    // A read that would reach past this offset fails.
    size_t readFailsAt = SIZE_MAX;
  };

  MemoryPlatform();
  ~MemoryPlatform();

  // Makes this the platform every part of the checker talks to.
  void Install();
  // Runs body until the process ends; the exit status, or -1 if it returned.
  int Run(const std::function<void()>& body);

  std::map<std::string, File> files;
  // What standard input holds; none: it was closed.
  std::optional<File> standardInput;
  // Names that lead to another name, as a symlink, a hard link or an open
  // descriptor's name does; the result file goes where they lead.
  std::map<std::string, std::string> links;
  // Opens beyond this many open handles find the machine out of them.
  int handleLimit = INT_MAX;
  std::vector<std::string> arguments;
  std::string ownPath;
  // Result files that cannot be created or written.
  std::set<std::string> failingResultFiles;
  // The most bytes one Read delivers, to move block boundaries in tests.
  size_t readChunk = SIZE_MAX;

  // The console's bytes as a captured pipe gets them, and as a terminal
  // gets them, with colour escapes and the bell.
  std::string consoleText;
  std::string terminalText;
  std::map<std::string, std::string> resultFiles;
  int exitCount = 0;
  int openHandles = 0;

  // Console
  void SetColour(Colour colour) override;
  void Write(const char* data, size_t length) override;
  void Tone() override;
  void EndReport() override;
  // Files
  OpenStatus OpenReadOnly(const FileName& path, FileHandle* file) override;
  OpenStatus OpenStandardInput(FileHandle* file) override;
  ReadStatus Read(FileHandle file, char* buffer, size_t capacity,
                  size_t* length) override;
  bool Size(FileHandle file, int64_t* size) override;
  void Close(FileHandle file) override;
  bool WriteResultFile(const FileName& path, const char* data,
                       size_t length) override;
  // Process
  int ArgumentCount() override;
  const char* Argument(int index) override;
  const char* OwnPath() override;
  [[noreturn]] void Exit(int status) override;

 private:
  struct OpenFile {
    const File* file;
    size_t position;
  };
  // The name a path leads to, through links.
  std::string Resolve(const std::string& path) const;
  OpenStatus OpenFound(const File& found, FileHandle* file);

  std::vector<OpenFile> open_;
  // The files OpenReadOnly was asked for, by the names they are found by.
  std::set<std::string> asked_;
  // The same console seen as a captured pipe and as a terminal.
  TerminalColours pipeColours_{false};
  TerminalColours terminalColours_{true};
};

}  // namespace platform

#endif  // PLATFORM_MEMORY_MEMORY_PLATFORM_H_
