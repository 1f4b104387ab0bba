/*
 * Maps Russian letters from UTF-8 to code page 866, and from its bytes to code points, by
 * arithmetic on ranges.
 */
#include "test_support/cp866.h"

std::string Cp866(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    // Expects ASCII or two-byte Russian letters and checks neither. Bytes D1 80 give 0x11 << 6 =
    // 0x440, which becomes 0xE0.
    unsigned code = ((lead & 0x1Fu) << 6) |
                    (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
    unsigned byte = code == 0x401   ? 0xF0
                    : code == 0x451 ? 0xF1
                    : code < 0x440  ? code - 0x410 + 0x80
                                    : code - 0x440 + 0xE0;
    out += static_cast<char>(byte);
  }
  return out;
}

uint32_t Cp866Letter(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0xAF) return 0x410u + (byte - 0x80u);
  if (byte >= 0xE0 && byte <= 0xEF) return 0x440u + (byte - 0xE0u);
  if (byte == 0xF0) return 0x401;
  if (byte == 0xF1) return 0x451;
  return 0;
}
