#include "platform/win32/native_platform.h"

#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/win32/console_attribute.h"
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

// Every byte or a failure; partial writes are resumed.
bool WriteAll(HANDLE file, const char* data, size_t length) {
  while (length > 0) {
    DWORD chunk = length < 0x40000000 ? static_cast<DWORD>(length) : 0x40000000;
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0)
      return false;
    data += written;
    length -= written;
  }
  return true;
}

// A file's number on its volume, both halves.
uint64_t FileIndex(const BY_HANDLE_FILE_INFORMATION& information) {
  return (uint64_t{information.nFileIndexHigh} << 32) |
         information.nFileIndexLow;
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

const wchar_t* Win32Process::WideArgument(const char* text) const {
  const char* next = narrow_;
  for (int i = 0; i < count_; ++i) {
    if (next == text) return wide_[i];
    next += std::strlen(next) + 1;
  }
  return nullptr;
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

const wchar_t* Win32Files::WideName(const char* path) {
  const wchar_t* name = process_->WideArgument(path);
  if (name != nullptr) return name;
  size_t length = std::strlen(path);
  if (length >= kNameRoom) return L"";
  for (size_t i = 0; i < length; ++i) given_[i] = WideFromCp866(path[i]);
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

const wchar_t* Win32Files::SystemName(const char* path) {
  return SystemForm(WideName(path), whole_);
}

OpenStatus Win32Files::OpenReadOnly(const char* path, FileHandle* file) {
  *file = kNoFile;
  // The judge's other processes may read, write, rename or delete the file
  // meanwhile; the checker only reads.
  HANDLE handle = CreateFileW(
      SystemName(path), GENERIC_READ,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    return error == ERROR_TOO_MANY_OPEN_FILES ||
                   error == ERROR_NOT_ENOUGH_MEMORY ||
                   error == ERROR_OUTOFMEMORY
               ? OpenNoResources
               : OpenFailed;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileType(handle) == FILE_TYPE_DISK) {
    if (!GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      CloseHandle(handle);
      return OpenFailed;
    }
    testFiles_.Remember(information.dwVolumeSerialNumber,
                        FileIndex(information));
  }
  *file = FromHandle(handle);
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

namespace {

bool WriteInPlace(const wchar_t* name, const char* data, size_t length) {
  HANDLE file = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = WriteAll(file, data, length);
  bool closed = CloseHandle(file) != 0;
  return written && closed;
}

// Where name's folder part ends: after its last separator, or after a drive.
size_t FolderLength(const wchar_t* name) {
  size_t folder = 0;
  for (size_t i = 0; name[i] != L'\0'; ++i)
    if (name[i] == L'\\' || name[i] == L'/' || (i == 1 && name[i] == L':'))
      folder = i + 1;
  return folder;
}

size_t AppendNumber(wchar_t* out, unsigned long number) {
  wchar_t digits[20];
  size_t count = 0;
  do {
    digits[count++] = static_cast<wchar_t>(L'0' + number % 10);
    number /= 10;
  } while (number != 0);
  for (size_t i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
  return count;
}

// A file that is open anywhere, if only for a moment to look at it (another
// checker writing the same result does), cannot be replaced until it is
// closed; the move is tried again for a while before the file is given up.
bool MoveOver(const wchar_t* from, const wchar_t* to) {
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING)) return true;
    DWORD error = GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
        attempt == 300) {
      return false;
    }
    Sleep(attempt < 20 ? 1 : 10);
  }
}

}  // namespace

Win32Files::TargetKind Win32Files::KindOf(const wchar_t* name) {
  // No access and every sharing: it disturbs no other handle, though while
  // it is open the file cannot be replaced. A folder opens only so.
  HANDLE probe = CreateFileW(
      name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (probe == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
               ? TargetAbsent
               : TargetOther;
  }
  TargetKind kind = TargetOther;
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileType(probe) == FILE_TYPE_DISK &&
      GetFileInformationByHandle(probe, &information)) {
    DWORD attributes = information.dwFileAttributes;
    kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0  ? TargetFolder
           : (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? TargetReadOnly
           : information.nNumberOfLinks > 1              ? TargetLinked
                                                         : TargetDiskFile;
    if (testFiles_.Holds(information.dwVolumeSerialNumber,
                         FileIndex(information))) {
      kind = TargetTestFile;
    }
  }
  CloseHandle(probe);
  return kind;
}

HANDLE Win32Files::CreateTemporaryBeside(const wchar_t* name,
                                         const wchar_t** temporary) {
  size_t folder = FolderLength(name);
  if (folder + 64 >= kNameRoom) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return INVALID_HANDLE_VALUE;
  }
  std::wmemcpy(temporaryName_, name, folder);
  for (unsigned long attempt = 0; attempt < 100; ++attempt) {
    size_t length = folder;
    std::wmemcpy(temporaryName_ + length, L".check-", 7);
    length += 7;
    length += AppendNumber(temporaryName_ + length, GetCurrentProcessId());
    temporaryName_[length++] = L'-';
    length += AppendNumber(temporaryName_ + length, attempt);
    std::wmemcpy(temporaryName_ + length, L".tmp", 5);
    *temporary = SystemForm(temporaryName_, temporaryWhole_);
    HANDLE file = CreateFileW(*temporary, GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
      return file;
  }
  return INVALID_HANDLE_VALUE;
}

// A disk file, or none yet, is replaced by a whole new one moved over it,
// so a judging system never reads part of a verdict and a failure leaves
// the old one. A device, or a file with several names, is written in place.
bool Win32Files::WriteResultFile(const char* path, const char* data,
                                 size_t length) {
  const wchar_t* wide = WideName(path);
  const wchar_t* target = SystemForm(wide, whole_);
  TargetKind kind = KindOf(target);
  // Neither a read-only file nor a folder can take it, moved over or not.
  if (kind == TargetTestFile || kind == TargetFolder ||
      kind == TargetReadOnly) {
    return false;
  }
  // Every name of a file with several must see the verdict.
  if (kind == TargetOther || kind == TargetLinked) {
    return WriteInPlace(target, data, length);
  }
  const wchar_t* temporary = nullptr;
  HANDLE file = CreateTemporaryBeside(wide, &temporary);
  if (file == INVALID_HANDLE_VALUE) {
    // A folder that takes no new file can still have its file rewritten.
    return kind == TargetDiskFile && GetLastError() == ERROR_ACCESS_DENIED &&
           WriteInPlace(target, data, length);
  }
  bool written = WriteAll(file, data, length);
  bool closed = CloseHandle(file) != 0;
  if (written && closed && MoveOver(temporary, target)) return true;
  DeleteFileW(temporary);
  // A file that the judge holds without letting it be replaced is rewritten
  // where it is; a failed write leaves it alone.
  return kind == TargetDiskFile && written && closed &&
         WriteInPlace(target, data, length);
}

bool Win32Files::WriteMessageFile(const char* folder, const char* name,
                                  const char* data, size_t length) {
  const wchar_t* wideFolder = WideName(folder);
  size_t folderLength = std::wcslen(wideFolder);
  size_t nameLength = std::strlen(name);
  if (folderLength + nameLength >= kNameRoom) return false;
  std::wmemcpy(messageName_, wideFolder, folderLength);
  for (size_t i = 0; i < nameLength; ++i)
    messageName_[folderLength + i] = WideFromCp866(name[i]);
  messageName_[folderLength + nameLength] = L'\0';
  return WriteInPlace(SystemForm(messageName_, whole_), data, length);
}

namespace {

// Constant-initialised: nothing runs before main, nothing at exit.
constinit Win32Console console;
constinit Win32Process process;
constinit Win32Files files(&process);

}  // namespace

// The C runtime's arguments are in the ANSI code page and lose what it
// cannot spell, so the arguments come from the UTF-16 command line instead.
void InstallNativePlatform(int, char**) {
  console.Open(GetStdHandle(STD_OUTPUT_HANDLE));
  process.Open(GetCommandLineW());
  Install({&console, &files, &process});
}

FileHandle StandardInput() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return kNoFile;
  // A handle number left behind by a closed stream names nothing.
  SetLastError(NO_ERROR);
  if (GetFileType(input) == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR)
    return kNoFile;
  return FromHandle(input);
}

const char* EnvironmentVariable(const char* name) { return std::getenv(name); }

void WriteStandardError(const char* data, size_t length) {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE)
    WriteAll(error, data, length);
}

bool WriteMessageFile(const char* folder, const char* name, const char* data,
                      size_t length) {
  return files.WriteMessageFile(folder, name, data, length);
}

}  // namespace platform
