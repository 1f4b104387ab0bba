#ifndef PLATFORM_PLATFORM_H_
#define PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdint>

#include "platform/file_name.h"

// Everything the checker needs from the operating system. The checker calls
// nothing else, so a test or a fuzzer can run it whole against a double.
namespace platform {

// The palette numbers of the standard 16-colour text screen that the report
// uses, as its foreground only.
enum Colour : uint8_t {
  ColourLightGrey = 7,
  ColourLightGreen = 10,
  ColourLightCyan = 11,
  ColourLightRed = 12,
  ColourYellow = 14,
};

class Console {
 public:
  virtual void SetColour(Colour colour) = 0;
  virtual void Write(const char* data, size_t length) = 0;
  virtual void Tone() = 0;
  // Hands the terminal its own colour back once the report is complete.
  virtual void EndReport() = 0;

 protected:
  // Never deleted through the interface, so no virtual destructor.
  ~Console() = default;
};

using FileHandle = int;
constexpr FileHandle kNoFile = -1;

// Outcomes are enum classes, so that a dropped one does not compile and
// none passes for a number. Their enumerators carry their type's word and
// are named here as well; one by one, as the Polygon package builds this
// header as C++17, which has no "using enum".
enum class [[nodiscard]] ReadStatus : uint8_t { ReadOk, ReadEnd, ReadFailed };
inline constexpr ReadStatus ReadOk = ReadStatus::ReadOk;
inline constexpr ReadStatus ReadEnd = ReadStatus::ReadEnd;
inline constexpr ReadStatus ReadFailed = ReadStatus::ReadFailed;

// OpenFailed: the name leads to no file to read (absent, no access, a
// directory). OpenNoResources: the machine is out of descriptors or memory,
// whatever the file is. OpenFault: a file is there, but the machine failed
// to open or look at it (an I/O error): never taken for no file.
enum class [[nodiscard]] OpenStatus : uint8_t {
  OpenOk,
  OpenFailed,
  OpenNoResources,
  OpenFault,
};
inline constexpr OpenStatus OpenOk = OpenStatus::OpenOk;
inline constexpr OpenStatus OpenFailed = OpenStatus::OpenFailed;
inline constexpr OpenStatus OpenNoResources = OpenStatus::OpenNoResources;
inline constexpr OpenStatus OpenFault = OpenStatus::OpenFault;

class Files {
 public:
  // Sets *file to kNoFile unless OpenOk. Whatever the outcome, the file the
  // name leads to, if any, can no longer become the result file.
  virtual OpenStatus OpenReadOnly(const FileName& path, FileHandle* file) = 0;
  // Standard input as a file of the check, opened as OpenReadOnly opens
  // one: the file behind it joins the files no write may touch. OpenFailed
  // when it was closed, or where there is none, as in a double without it.
  virtual OpenStatus OpenStandardInput(FileHandle* file) {
    *file = kNoFile;
    return OpenFailed;
  }
  // Fills up to capacity bytes; ReadEnd only at the physical end.
  virtual ReadStatus Read(FileHandle file, char* buffer, size_t capacity,
                          size_t* length) = 0;
  virtual bool Size(FileHandle file, int64_t* size) = 0;
  virtual void Close(FileHandle file) = 0;
  // Makes the file hold exactly data; false when any part of that failed.
  // An absent or regular file is replaced whole where its folder allows, so
  // a reader never sees part of the data and a failure leaves the old bytes.
  // A file that OpenReadOnly was asked for is refused untouched.
  virtual bool WriteResultFile(const FileName& path, const char* data,
                               size_t length) = 0;

 protected:
  // Never deleted through the interface, so no virtual destructor.
  ~Files() = default;
};

class Process {
 public:
  // Arguments without the program itself.
  virtual int ArgumentCount() = 0;
  virtual const char* Argument(int index) = 0;
  // The argument as the name of a file, whole, as the system gave it.
  virtual FileName ArgumentName(int index) { return FileName(Argument(index)); }
  // Full path of the program's own file; empty when it cannot be read.
  virtual const char* OwnPath() = 0;
  [[noreturn]] virtual void Exit(int status) = 0;

 protected:
  // Never deleted through the interface, so no virtual destructor.
  ~Process() = default;
};

struct Platform {
  Console* console;
  Files* files;
  Process* process;
};

// The platform every part of the checker talks to.
Platform& Current();
void Install(const Platform& platform);

// The one way the process ends.
[[noreturn]] void ExitProcess(int status);

}  // namespace platform

#endif  // PLATFORM_PLATFORM_H_
