/*
 * Turns the stored parts of a verdict into text of at most 255 bytes. Without a message each text
 * stays empty; otherwise AppendMessage builds it from the message and the values handed over.
 * Notes collect their values beforehand through With, in fixed slots.
 */
#include "framework/verdict.h"

#include "framework/statuses.h"

FixedString Comment::Text(Language language, NameSpans* names) const {
  FixedString text;
  if (message == nullptr) return text;
  MessageValue shown = {"", value};
  PlacedValue placed;
  AppendMessage(text, *message, language, &shown, 1, &placed);
  NameSpans ignored;
  if (names == nullptr) names = &ignored;
  if (NamesAFile(placed.name)) {
    names->Add(placed.start, placed.length);
  }
  if (inFile) {
    text.Append(" (");
    size_t start = text.length();
    text.Append(file);
    // Measured after the append, so a cut name gets a span that ends with the text: with 252 bytes
    // already there, a 10-byte name yields start 252, length 3.
    names->Add(start, text.length() - start);
    text.Append(")");
  }
  return text;
}

JuryNote& JuryNote::With(TextView name, int64_t number) {
  return With(name, FixedString().AppendSigned(number));
}

JuryNote& JuryNote::With(TextView name, TextView text) {
  if (count == kValueCapacity) return *this;
  Value& value = values[count++];
  // Only the pointer is kept, so the name's bytes must outlive the note and its copies; the
  // value's text is copied.
  value.name = name.data;
  value.nameLength = static_cast<uint8_t>(name.length);
  value.length = static_cast<uint8_t>(text.length < kValueLength ? text.length
                                                                  : kValueLength);
  std::memcpy(value.text, text.data, value.length);
  return *this;
}

void JuryNote::PutValues(MessageValue* shown) const {
  // The caller's array needs room for count entries, and the views put there point into this note.
  for (size_t i = 0; i < count; ++i) {
    shown[i] = {TextView(values[i].name, values[i].nameLength),
                TextView(values[i].text, values[i].length)};
  }
}

FixedString JuryNote::Text(Language language) const {
  FixedString text;
  if (message == nullptr) return text;
  MessageValue shown[kValueCapacity];
  PutValues(shown);
  AppendMessage(text, *message, language, shown, count);
  return text;
}

// Only a partial answer's text shows its points, code - 6, and none for
// code 6.
FixedString Verdict::Points() const {
  FixedString points;
  // Code 9, for example, gives "3".
  if (ClassOf(code) == ClassPartial && code != ResultPartial) {
    points.AppendSigned(code - ResultPartial);
  }
  return points;
}

FixedString Verdict::Text(Language language) const {
  FixedString shown;
  if (text == nullptr) return shown;
  FixedString points = Points();
  MessageValue value = {"points", points};
  AppendMessage(shown, *text, language, &value, 1);
  return shown;
}
