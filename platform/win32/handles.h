#ifndef PLATFORM_WIN32_HANDLES_H_
#define PLATFORM_WIN32_HANDLES_H_

#include <windows.h>

#include <cstddef>
#include <cstdint>

// What the Win32 platform's parts do alike with handles.
namespace platform {

// Every byte or a failure; partial writes are resumed.
inline bool WriteAll(HANDLE file, const char* data, size_t length) {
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
inline uint64_t FileIndex(const BY_HANDLE_FILE_INFORMATION& information) {
  return (uint64_t{information.nFileIndexHigh} << 32) |
         information.nFileIndexLow;
}

}  // namespace platform

#endif  // PLATFORM_WIN32_HANDLES_H_
