#ifndef PLATFORM_WIN32_NATIVE_PLATFORM_H_
#define PLATFORM_WIN32_NATIVE_PLATFORM_H_

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/file_identities.h"
#include "platform/file_writer.h"
#include "platform/platform.h"

// The Win32 console, files and process. Names and the console speak UTF-16;
// the checker sees code page 866 bytes, so every conversion happens here.
namespace platform {

class Win32Console final : public Console {
 public:
  void Open(HANDLE output);

  void SetColour(Colour colour) override;
  void Write(const char* data, size_t length) override;
  void Tone() override;
  void EndReport() override;

 private:
  HANDLE output_ = nullptr;
  bool console_ = false;
  // The attribute at the cursor at start, when it could be read.
  bool attributeFound_ = false;
  uint16_t found_ = 0;
  bool coloured_ = false;
};

class Win32Process final : public Process {
 public:
  // commandLine as GetCommandLineW gives it.
  void Open(const wchar_t* commandLine);

  int ArgumentCount() override;
  // Code page 866, '?' for a character it lacks.
  const char* Argument(int index) override;
  // With its whole UTF-16 name: a name the code page cannot spell still
  // opens its own file.
  FileName ArgumentName(int index) override;
  const char* OwnPath() override;
  [[noreturn]] void Exit(int status) override;

 private:
  static constexpr size_t kLongest = 32768;  // a command line, a path

  wchar_t** wide_ = nullptr;  // the arguments after the program's own
  int count_ = 0;
  // The arguments in code page 866, one after another, each ended by a 0.
  char narrow_[2 * kLongest] = {};
  size_t narrowLength_ = 0;
  wchar_t ownWide_[kLongest] = {};
  char ownPath_[kLongest] = {};
};

class Win32Files final : public Files {
 public:
  OpenStatus OpenReadOnly(const FileName& path, FileHandle* file) override;
  OpenStatus OpenStandardInput(FileHandle* file) override;
  ReadStatus Read(FileHandle file, char* buffer, size_t capacity,
                  size_t* length) override;
  bool Size(FileHandle file, int64_t* size) override;
  void Close(FileHandle file) override;
  bool WriteResultFile(const FileName& path, const char* data,
                       size_t length) override;
  // As standard_streams.h's: folder's whole UTF-16 name, then name.
  bool WriteMessageFile(const FileName& folder, const char* name,
                        const char* data, size_t length);
  bool RemoveMessageFile(const FileName& folder, const char* name);
  // WriteFileSafely's steps on a whole UTF-16 name.
  WriteOutcome WriteWide(const wchar_t* name, const char* data, size_t length,
                         const FileSet& refused,
                         FileIdentity* written = nullptr,
                         LinkRule links = LinksFollowed);
  // An open file of the check: a file on disk joins the files no write may
  // touch; a folder is no file to read.
  OpenStatus Adopt(HANDLE handle);
  // A name in the ANSI code page, as a C runtime's arguments are, in UTF-16.
  const wchar_t* AnsiName(const char* path);
  // The file a name leads to, links followed.
  static bool Identify(const wchar_t* name, FileIdentity* identity);

 private:
  static constexpr size_t kNameRoom = 32768;

  static bool NoFile(DWORD error);
  // folder's whole UTF-16 name and name, in messageName_; null when too long.
  const wchar_t* MessageName(const FileName& folder, const char* name);

  // The whole UTF-16 name: the one path carries, else its bytes' own.
  const wchar_t* WideName(const FileName& path);
  // The name to give CreateFileW; a long one in its \\?\ form, made in
  // room (kNameRoom + 8).
  static const wchar_t* SystemForm(const wchar_t* name, wchar_t* room);
  const wchar_t* SystemName(const FileName& path);
  // A new file beside name, for no one else while it is written; its
  // system name in temporary.
  HANDLE CreateTemporaryBeside(const wchar_t* name, const wchar_t** temporary);
  // The files the checker reads, by volume and file index.
  FileIdentities testFiles_;

  wchar_t given_[kNameRoom] = {};
  wchar_t messageName_[kNameRoom] = {};
  wchar_t whole_[kNameRoom + 8] = {};
  wchar_t temporaryName_[kNameRoom] = {};
  wchar_t temporaryWhole_[kNameRoom + 8] = {};
  wchar_t final_[kNameRoom] = {};
  wchar_t held_[kNameRoom] = {};
};

}  // namespace platform

#endif  // PLATFORM_WIN32_NATIVE_PLATFORM_H_
