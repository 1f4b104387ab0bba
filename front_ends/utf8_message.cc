#include "front_ends/utf8_message.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80-0xFF in code page 866.
constexpr uint16_t kHighHalf[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

bool Refused(uint32_t code, Utf8Rule rule) {
  if (rule == Utf8CmsSafe) {
    return code < 0x09 || (code >= 0x0A && code < 0x20) ||
           (code >= 0x7F && code < 0xC0);
  }
  return code < 0x20 || code == 0x7F;
}

}  // namespace

// The capacity holds the longest message a front-end builds; a longer one
// is cut before the first character that does not fit whole.
void Utf8Message::Put(const char* bytes, size_t count) {
  if (full_ || kCapacity - length_ < count) {
    full_ = true;
    return;
  }
  for (size_t i = 0; i < count; ++i) bytes_[length_++] = bytes[i];
}

Utf8Message& Utf8Message::Append(TextView ascii) {
  for (size_t i = 0; i < ascii.length; ++i) Put(ascii.data + i, 1);
  return *this;
}

Utf8Message& Utf8Message::AppendCp866(TextView text) {
  for (size_t i = 0; i < text.length; ++i) {
    uint8_t byte = static_cast<uint8_t>(text.data[i]);
    uint32_t code = byte < 0x80 ? byte : kHighHalf[byte - 0x80];
    if (Refused(code, rule_)) code = '?';
    char encoded[3];
    size_t count;
    if (code < 0x80) {
      encoded[0] = static_cast<char>(code);
      count = 1;
    } else if (code < 0x800) {
      encoded[0] = static_cast<char>(0xC0 | (code >> 6));
      encoded[1] = static_cast<char>(0x80 | (code & 0x3F));
      count = 2;
    } else {
      encoded[0] = static_cast<char>(0xE0 | (code >> 12));
      encoded[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      encoded[2] = static_cast<char>(0x80 | (code & 0x3F));
      count = 3;
    }
    Put(encoded, count);
  }
  return *this;
}

Utf8Message& Utf8Message::AppendVerdictLine(TextView verdict,
                                            TextView comment) {
  AppendCp866(verdict);
  if (comment.length > 0) Append(" ").AppendCp866(comment);
  return Append("\n");
}
