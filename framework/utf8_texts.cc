// The checker's texts in UTF-8, for the front-ends and the tools; apart
// from the native checker's code page 866, which never links this.
#include "framework/message.h"
#include "framework/verdict.h"

void Utf8Cut::Text(TextView utf8) {
  // The text is the source's own, well-formed: a character is its lead
  // byte and the continuation bytes after it.
  size_t end = 0;
  while (end < utf8.length && left_ > 0) {
    ++end;
    while (end < utf8.length && (static_cast<unsigned char>(utf8.data[end]) & 0xC0) == 0x80)
      ++end;
    --left_;
  }
  if (end > 0) parts_.Text(TextView(utf8.data, end));
}

TextView Utf8Cut::Room(TextView bytes) {
  size_t count = bytes.length < left_ ? bytes.length : left_;
  left_ -= count;
  return TextView(bytes.data, count);
}

void AppendMessageUtf8(Utf8Cut& out, const Message& message, Language language,
                       const MessageValue* values, size_t valueCount) {
  WalkPattern(
      message.Utf8In(language), [&out](TextView text) { out.Text(text); },
      [&](TextView name) {
        const MessageValue* value = ValueFor(name, values, valueCount);
        if (value == nullptr) return;
        if (NamesAFile(name)) {
          out.Name(value->text);
        } else {
          out.Token(value->text);
        }
      });
}

void Comment::AppendUtf8(Utf8Parts& parts, Language language) const {
  if (message == nullptr) return;
  Utf8Cut text(parts);
  MessageValue shown = {"", value};
  AppendMessageUtf8(text, *message, language, &shown, 1);
  if (inFile) {
    text.Text(" (");
    text.Name(file);
    text.Text(")");
  }
}

void JuryNote::AppendUtf8(Utf8Parts& parts, Language language) const {
  if (message == nullptr) return;
  MessageValue shown[kValueCapacity];
  PutValues(shown);
  Utf8Cut text(parts);
  AppendMessageUtf8(text, *message, language, shown, count);
}

void Verdict::AppendTextUtf8(Utf8Parts& parts, Language language) const {
  if (text == nullptr) return;
  FixedString points = Points();
  MessageValue value = {"points", points};
  Utf8Cut shown(parts);
  AppendMessageUtf8(shown, *text, language, &value, 1);
}
