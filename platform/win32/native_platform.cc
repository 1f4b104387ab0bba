#include "platform/win32/native_platform.h"

#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/win32/console_attribute.h"
#include "platform/win32/handles.h"
#include "platform/cp866.h"
#include "platform/native_platform.h"
#include "platform/standard_streams.h"

namespace platform {
namespace {

// Kernel handles fit in 32 bits, sign-extended (so 32- and 64-bit processes
// can share them), and INVALID_HANDLE_VALUE becomes kNoFile.
FileHandle FromHandle(HANDLE handle) {
  return static_cast<FileHandle>(reinterpret_cast<intptr_t>(handle));
}
HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(file));
}

bool StartsWith(const wchar_t* text, const wchar_t* prefix) {
  return std::wcsncmp(text, prefix, std::wcslen(prefix)) == 0;
}

}  // namespace

void Win32Console::Open(HANDLE output) {
  output_ = output;
  DWORD mode;
  console_ = GetConsoleMode(output_, &mode) != 0;
  CONSOLE_SCREEN_BUFFER_INFO info;
  attributeFound_ = console_ && GetConsoleScreenBufferInfo(output_, &info);
  if (attributeFound_) found_ = info.wAttributes;
}

// Without the attribute found it could not be given back, so no colour.
void Win32Console::SetColour(Colour colour) {
  if (!attributeFound_) return;
  SetConsoleTextAttribute(output_, ReportAttribute(found_, colour));
  coloured_ = true;
}

// A console shows UTF-16 right whatever its output code page; a file or a
// pipe gets the code page 866 bytes themselves.
void Win32Console::Write(const char* data, size_t length) {
  if (!console_) {
    WriteAll(output_, data, length);
    return;
  }
  wchar_t wide[256];
  while (length > 0) {
    size_t count = length < 256 ? length : 256;
    for (size_t i = 0; i < count; ++i) wide[i] = WideFromCp866(data[i]);
    const wchar_t* next = wide;
    DWORD left = static_cast<DWORD>(count);
    while (left > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(output_, next, left, &written, nullptr) ||
          written == 0)
        return;
      next += written;
      left -= written;
    }
    data += count;
    length -= count;
  }
}

void Win32Console::Tone() {
  if (console_) Beep(100, 30);
}

void Win32Console::EndReport() {
  if (coloured_) SetConsoleTextAttribute(output_, found_);
  coloured_ = false;
}

void Win32Process::Open(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** all = CommandLineToArgvW(commandLine, &count);
  if (all == nullptr || count < 1) {
    count_ = 0;
    return;
  }
  wide_ = all + 1;
  count_ = 0;
  narrowLength_ = 0;
  for (int i = 0; i + 1 < count; ++i) {
    size_t length = std::wcslen(wide_[i]);
    // A command line is shorter, so this never cuts; but never overrun.
    if (narrowLength_ + length + 1 > sizeof narrow_) break;
    narrowLength_ += Cp866FromWide(wide_[i], length, narrow_ + narrowLength_);
    narrow_[narrowLength_++] = '\0';
    ++count_;
  }
}

int Win32Process::ArgumentCount() { return count_; }

const char* Win32Process::Argument(int index) {
  const char* text = narrow_;
  for (int i = 0; i < index; ++i) text += std::strlen(text) + 1;
  return text;
}

FileName Win32Process::ArgumentName(int index) {
  return FileName(Argument(index), wide_[index]);
}

const char* Win32Process::OwnPath() {
  DWORD length = GetModuleFileNameW(nullptr, ownWide_, kLongest);
  if (length >= kLongest) length = 0;  // cut: no path rather than a wrong one
  ownPath_[Cp866FromWide(ownWide_, length, ownPath_)] = '\0';
  return ownPath_;
}

void Win32Process::Exit(int status) {
  ::ExitProcess(static_cast<UINT>(status));
}

const wchar_t* Win32Files::WideName(const FileName& path) {
  if (path.wide != nullptr) return path.wide;
  size_t length = std::strlen(path.text);
  if (length >= kNameRoom) return L"";
  for (size_t i = 0; i < length; ++i) given_[i] = WideFromCp866(path.text[i]);
  given_[length] = L'\0';
  return given_;
}

const wchar_t* Win32Files::SystemForm(const wchar_t* name, wchar_t* room) {
  if (StartsWith(name, L"\\\\?\\") || StartsWith(name, L"\\\\.\\")) return name;
  // Names go as given, so they mean what they mean to every other program,
  // unless the name or its full path (a relative name's folder included) is
  // too long for that: only the \\?\ form, which takes the full path
  // literally, opens it whole.
  DWORD length = GetFullPathNameW(name, kNameRoom, room + 8, nullptr);
  if (length == 0 || length >= kNameRoom) return name;
  if (length < MAX_PATH && std::wcslen(name) < MAX_PATH) return name;
  // The prefix goes in the room left before the full name.
  wchar_t* full = room + 8;
  if (StartsWith(full, L"\\\\")) {  // \\server\share: \\?\UNC\server\share
    std::wmemcpy(full + 2 - 8, L"\\\\?\\UNC\\", 8);
    return full + 2 - 8;
  }
  std::wmemcpy(full - 4, L"\\\\?\\", 4);
  return full - 4;
}

const wchar_t* Win32Files::SystemName(const FileName& path) {
  return SystemForm(WideName(path), whole_);
}

OpenStatus Win32Files::OpenReadOnly(const FileName& path, FileHandle* file) {
  *file = kNoFile;
  // The judge's other processes may read, write, rename or delete the file
  // meanwhile; the checker only reads.
  HANDLE handle = CreateFileW(
      SystemName(path), GENERIC_READ,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    // One that cannot be read still must not become the result file.
    FileIdentity identity;
    if (Identify(SystemName(path), &identity))
      testFiles_.Remember(identity.volume, identity.index);
    if (error == ERROR_TOO_MANY_OPEN_FILES ||
        error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) {
      return OpenNoResources;
    }
    return NoFile(error) ? OpenFailed : OpenFault;
  }
  OpenStatus status = Adopt(handle);
  if (status != OpenOk) {
    CloseHandle(handle);
    return status;
  }
  *file = FromHandle(handle);
  return OpenOk;
}

// The name leads to no file the checker may read; any other error (a
// device's I/O error above all) is the machine failing on a file there.
bool Win32Files::NoFile(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_CANT_RESOLVE_FILENAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return true;
    default:
      return false;
  }
}

OpenStatus Win32Files::Adopt(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileType(handle) != FILE_TYPE_DISK) return OpenOk;
  if (GetFileInformationByHandle(handle, &information)) {
    testFiles_.Remember(information.dwVolumeSerialNumber,
                        FileIndex(information));
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      return OpenFailed;
    return OpenOk;
  }
  // Some handles, such as Wine's standard input from a host file, tell
  // only their file's ID, and perhaps no volume.
  FILE_ID_INFO id;
  if (!GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id))
    return OpenFault;
  uint64_t index;
  std::memcpy(&index, id.FileId.Identifier, sizeof index);
  uint64_t volume = id.VolumeSerialNumber & 0xFFFFFFFF;
  testFiles_.Remember(volume != 0 ? volume : FileIdentities::kAnyVolume, index);
  return OpenOk;
}

ReadStatus Win32Files::Read(FileHandle file, char* buffer, size_t capacity,
                            size_t* length) {
  DWORD chunk =
      capacity < 0x40000000 ? static_cast<DWORD>(capacity) : 0x40000000;
  DWORD got = 0;
  if (!ReadFile(ToHandle(file), buffer, chunk, &got, nullptr)) {
    // A pipe whose writer has gone is at its end.
    DWORD error = GetLastError();
    return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? ReadEnd
                                                                   : ReadFailed;
  }
  if (got == 0) return ReadEnd;
  *length = got;
  return ReadOk;
}

// A device or a pipe has no length; it counts as empty, as it does on POSIX.
bool Win32Files::Size(FileHandle file, int64_t* size) {
  HANDLE handle = ToHandle(file);
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    *size = 0;
    return true;
  }
  LARGE_INTEGER length;
  if (!GetFileSizeEx(handle, &length)) return false;
  *size = length.QuadPart;
  return true;
}

void Win32Files::Close(FileHandle file) { CloseHandle(ToHandle(file)); }

OpenStatus Win32Files::OpenStandardInput(FileHandle* file) {
  *file = kNoFile;
  if (!StandardInputOpen()) return OpenFailed;
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  // The contestant's output, when a file stands behind it: no message may
  // go into it by any name.
  OpenStatus status = Adopt(input);
  if (status == OpenOk) *file = FromHandle(input);
  return status;
}

namespace {

// Constant-initialised: nothing runs before main, nothing at exit.
constinit Win32Console console;
constinit Win32Process process;
constinit Win32Files files;

}  // namespace

// The C runtime's arguments are in the ANSI code page and lose what it
// cannot spell, so the arguments come from the UTF-16 command line instead.
void InstallNativePlatform(int, char**) {
  console.Open(GetStdHandle(STD_OUTPUT_HANDLE));
  process.Open(GetCommandLineW());
  Install({&console, &files, &process});
}

bool StandardInputOpen() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return false;
  // A handle number left behind by a closed stream names nothing.
  SetLastError(NO_ERROR);
  return GetFileType(input) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

const char* EnvironmentVariable(const char* name) { return std::getenv(name); }

void WriteStandardError(const char* data, size_t length) {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE)
    WriteAll(error, data, length);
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
  return files.WriteWide(files.AnsiName(path), data, length, refused,
                         written, links);
}

bool IdentifyFile(const char* path, FileIdentity* identity) {
  return Win32Files::Identify(files.AnsiName(path), identity);
}

}  // namespace platform
