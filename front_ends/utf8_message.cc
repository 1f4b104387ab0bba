#include "front_ends/utf8_message.h"

#include <cstdint>

#include "platform/cp866.h"

namespace {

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
    char byte = text.data[i];
    // Printable ASCII, the most of any text, is itself under every rule.
    if (byte >= 0x20 && byte < 0x7F) {
      Put(&byte, 1);
      continue;
    }
    if (Refused(static_cast<uint32_t>(platform::WideFromCp866(byte)), rule_))
      byte = '?';
    char encoded[3];
    Put(encoded, platform::Utf8FromCp866(byte, encoded));
  }
  return *this;
}

Utf8Message& Utf8Message::AppendVerdictLine(TextView verdict,
                                            TextView comment) {
  AppendCp866(verdict);
  if (comment.length > 0) Append(" ").AppendCp866(comment);
  return Append("\n");
}
