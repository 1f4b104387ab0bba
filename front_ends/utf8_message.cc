/*
 * Builds a judging system's message in UTF-8 from texts of mixed encodings, with '?' for what the
 * system refuses. A verdict, comment or note hands its parts to MessageParts, which picks the
 * decoder by kind: UTF-8 for texts, code page 866 for tokens, the platform's encoding for names.
 * The bytes end in Put, which cuts at the capacity. NamesInCp866 goes the other way, for a
 * protocol that takes no UTF-8.
 */
#include "front_ends/utf8_message.h"

#include <cstdint>

#include "platform/cp866.h"
#include "platform/standard_streams.h"

namespace {

bool Refused(uint32_t code, Utf8Rule rule) {
  if (rule == Utf8CmsSafe) {
    // Tab, 0x09, falls between the first two ranges and so passes.
    return code < 0x09 || (code >= 0x0A && code < 0x20) ||
           (code >= 0x7F && code < 0xC0);
  }
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The length of the well-formed UTF-8 character at text[0] (no overlong
// form, no surrogate, nothing past U+10FFFF) and its code, or 0.
size_t Utf8Character(const unsigned char* text, size_t left, uint32_t* code) {
  unsigned char lead = text[0];
  // 0x80-0xBF can only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
  // 0xF5 and up would pass U+10FFFF, so none of them can lead.
  size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2
                : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || length > left) return 0;
  uint32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (text[i] & 0x3Fu);
  }
  static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The lead byte alone does not settle it: E0 80 80 has a valid shape but decodes to 0, below the
  // 0x800 that three bytes need.
  if (value < kLeast[length] || value > 0x10FFFF ||
      (value >= 0xD800 && value < 0xE000)) {
    return 0;
  }
  *code = value;
  return length;
}

}  // namespace

// The capacity holds the longest message a front-end builds; a longer one
// is cut before the first character that does not fit whole.
void Utf8Message::Put(const char* bytes, size_t count) {
  // Once one character is cut, full_ keeps out later, shorter ones, which could otherwise land
  // after the gap.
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

Utf8Message& Utf8Message::AppendUtf8(TextView utf8) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data);
  for (size_t i = 0; i < utf8.length;) {
    uint32_t code = 0;
    size_t length = Utf8Character(bytes + i, utf8.length - i, &code);
    if (length == 0 || Refused(code, rule_)) {
      Put("?", 1);
    } else {
      Put(utf8.data + i, length);
    }
    // A bad byte is skipped alone, so decoding resumes at the next one; a refused character is
    // skipped whole and leaves one '?'.
    i += length == 0 ? 1 : length;
  }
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

Utf8Message& Utf8Message::AppendName(TextView name) {
  if (platform::kNamesInCp866) return AppendCp866(name);
  return AppendUtf8(name);
}

// Copies the comment between the name spans as it is and re-encodes each name from UTF-8. The
// spans must ascend without overlap, or start - done would wrap. The extra pass with i equal to
// names.count copies the tail: in a 9-byte comment with one name at 4 of length 1, bytes 0-3 are
// copied, the name is converted, then bytes 5-8 follow.
FixedString NamesInCp866(TextView comment, const NameSpans& names) {
  if (platform::kNamesInCp866) return FixedString(comment);
  FixedString text;
  size_t done = 0;
  for (size_t i = 0; i <= names.count; ++i) {
    size_t start = i < names.count ? names.spans[i].start : comment.length;
    text.Append(TextView(comment.data + done, start - done));
    if (i == names.count) break;
    const auto* name =
        reinterpret_cast<const unsigned char*>(comment.data + start);
    size_t left = names.spans[i].length;
    while (left > 0) {
      uint32_t code = 0;
      size_t length = Utf8Character(name, left, &code);
      int byte = length == 0 || Refused(code, Utf8Printable)
                     ? '?'
                     : platform::Cp866ByteOf(code);
      text.Append(byte < 0 ? '?' : static_cast<char>(byte));
      if (length == 0) length = 1;
      name += length;
      left -= length;
    }
    done = start + names.spans[i].length;
  }
  return text;
}

namespace {

// A verdict's parts into the message, each shown as its kind is.
class MessageParts final : public Utf8Parts {
 public:
  explicit MessageParts(Utf8Message* message) : message_(message) {}

  void Text(TextView utf8) override { message_->AppendUtf8(utf8); }
  void Token(TextView bytes) override { message_->AppendCp866(bytes); }
  void Name(TextView bytes) override { message_->AppendName(bytes); }

 private:
  // Borrowed, not owned: a MessageParts lives only within one Append call on this message.
  Utf8Message* message_;
};

}  // namespace

Utf8Message& Utf8Message::AppendVerdictText(const Verdict& verdict, Language language) {
  MessageParts parts(this);
  verdict.AppendTextUtf8(parts, language);
  return *this;
}

Utf8Message& Utf8Message::AppendVerdictLine(const Verdict& verdict, Language language) {
  AppendVerdictText(verdict, language);
  if (verdict.comment.message != nullptr) {
    Append(" ");
    MessageParts parts(this);
    verdict.comment.AppendUtf8(parts, language);
  }
  return Append("\n");
}

Utf8Message& Utf8Message::AppendNote(const JuryNote& note, Language language) {
  MessageParts parts(this);
  note.AppendUtf8(parts, language);
  return *this;
}
