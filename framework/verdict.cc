#include "framework/verdict.h"

#include "framework/statuses.h"

namespace {

// The values that are file names: a path or the program's own name.
bool StandsForAName(TextView placeholder) {
  auto is = [placeholder](TextView name) {
    return placeholder.length == name.length &&
           std::memcmp(placeholder.data, name.data, name.length) == 0;
  };
  return is("file") || is("program");
}

}  // namespace

FixedString Comment::Text(Language language, NameSpans* names) const {
  FixedString text;
  if (message == nullptr) return text;
  MessageValue shown = {"", value};
  PlacedValue placed;
  AppendMessage(text, *message, language, &shown, 1, &placed);
  NameSpans ignored;
  if (names == nullptr) names = &ignored;
  if (StandsForAName(placed.name)) {
    names->Add(placed.start, placed.length);
  }
  if (inFile) {
    text.Append(" (");
    size_t start = text.length();
    text.Append(file);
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
  value.name = name.data;
  value.nameLength = static_cast<uint8_t>(name.length);
  value.length = static_cast<uint8_t>(text.length < kValueLength ? text.length
                                                                  : kValueLength);
  std::memcpy(value.text, text.data, value.length);
  return *this;
}

FixedString JuryNote::Text(Language language) const {
  FixedString text;
  if (message == nullptr) return text;
  MessageValue shown[kValueCapacity];
  for (size_t i = 0; i < count; ++i) {
    shown[i] = {TextView(values[i].name, values[i].nameLength),
                TextView(values[i].text, values[i].length)};
  }
  AppendMessage(text, *message, language, shown, count);
  return text;
}

FixedString Verdict::Text(Language language) const {
  FixedString shown;
  if (text == nullptr) return shown;
  // Only a partial answer's text shows its points, code - 6, and none for
  // code 6.
  FixedString points;
  if (ClassOf(code) == ClassPartial && code != ResultPartial) {
    points.AppendSigned(code - ResultPartial);
  }
  MessageValue value = {"points", points};
  AppendMessage(shown, *text, language, &value, 1);
  return shown;
}
