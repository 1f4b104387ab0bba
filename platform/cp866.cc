/*
 * Converts single code page 866 bytes to UTF-16 units or UTF-8, and wide text back to bytes. Both
 * decoders share one table: Utf8FromCp866 encodes whatever WideFromCp866 looks up. The way back
 * goes unit by unit and keeps no state between calls, so a surrogate pair split across two calls
 * counts as two characters.
 */
#include "platform/cp866.h"

#include <cstdint>

namespace platform {
namespace {

char Cp866FromUnit(uint32_t unit) {
  int byte = Cp866ByteOf(unit);
  return byte < 0 ? '?' : static_cast<char>(byte);
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

wchar_t WideFromCp866(char byte) {
  // Where plain char is signed, 0x80 and up would be negative and index before the table.
  auto code = static_cast<unsigned char>(byte);
  if (code < 0x80) return static_cast<wchar_t>(code);
  return static_cast<wchar_t>(kCp866UpperHalf[code - 0x80]);
}

size_t Utf8FromCp866(char byte, char* out) {
  auto code = static_cast<uint32_t>(WideFromCp866(byte));
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  // U+2591, for example, becomes E2 96 91.
  out[0] = static_cast<char>(0xE0 | (code >> 12));
  out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (code & 0x3F));
  return 3;
}

size_t Cp866FromWide(const wchar_t* text, size_t length, char* out) {
  size_t written = 0;
  for (size_t i = 0; i < length; ++i) {
    auto unit = static_cast<uint32_t>(text[i]);
    // One character, one '?': the pair's second half is not shown again.
    if (IsHighSurrogate(unit) && i + 1 < length &&
        IsLowSurrogate(static_cast<uint32_t>(text[i + 1]))) {
      ++i;
    }
    out[written++] = Cp866FromUnit(unit);
  }
  return written;
}

}  // namespace platform
