/*
 * Turns the tests' UTF-8 texts into the code page 866 bytes that the console text is compared
 * with.
 */
#include "framework/checker_fixture.h"

// Independent of the compile-time encoder, so tests catch a fault in it.
std::string Cp866(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    // Every lead byte from 0x80 up is taken to start a two-byte sequence.
    unsigned code = ((lead & 0x1Fu) << 6) |
                    (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
    // The letters lie in two runs: U+0410 gives 0x80, U+0440 gives 0xE0.
    unsigned byte = code == 0x401   ? 0xF0
                    : code == 0x451 ? 0xF1
                    : code < 0x440  ? code - 0x410 + 0x80
                                    : code - 0x440 + 0xE0;
    out += static_cast<char>(byte);
  }
  return out;
}
