/*
 * Maps a locale name to a report language and expands a message's pattern into text. AppendMessage
 * walks the pattern in the chosen language, and ValueFor resolves each placeholder to the value
 * whose text replaces it. Lookups compare bytes exactly, while locale names are matched without
 * regard to ASCII case.
 */
#include "framework/message.h"

namespace {

bool Same(TextView a, TextView b) {
  return a.length == b.length && std::memcmp(a.data, b.data, a.length) == 0;
}

}  // namespace

Language LanguageOfLocale(const char* locale, Language fallback) {
  // Two characters are certain from here on, so locale[2] is at worst the terminator and can be
  // read.
  if (locale == nullptr || locale[0] == '\0' || locale[1] == '\0') return fallback;
  // The language's code, then nothing or what may follow it in a locale's
  // name: a territory (en_US, en-GB), a code set (.UTF-8), a modifier (@).
  auto code = [locale](char first, char second) {
    return (locale[0] | 0x20) == first && (locale[1] | 0x20) == second &&
           (locale[2] == '\0' || locale[2] == '_' || locale[2] == '.' ||
            locale[2] == '-' || locale[2] == '@');
  };
  // Or the language's name, as ejudge writes it ("English", "Russian").
  auto name = [locale](const char* lower) {
    // At the locale's end the terminator becomes 0x20, which matches no letter, so the loop cannot
    // run past it.
    size_t i = 0;
    while (lower[i] != '\0' && (locale[i] | 0x20) == lower[i]) ++i;
    // Both must end together: "englishman" runs out of name first, "russ" out of locale.
    return lower[i] == '\0' && locale[i] == '\0';
  };
  if (code('r', 'u') || name("russian")) return LanguageRussian;
  if (code('e', 'n') || name("english")) return LanguageEnglish;
  return fallback;
}

bool NamesAFile(TextView placeholder) {
  return Same(placeholder, "file") || Same(placeholder, "program");
}

const MessageValue* ValueFor(TextView name, const MessageValue* values,
                             size_t valueCount) {
  for (size_t v = 0; v < valueCount; ++v) {
    if (valueCount == 1 || Same(values[v].name, name)) return &values[v];
  }
  return nullptr;
}

void AppendMessage(FixedString& out, const Message& message, Language language,
                   const MessageValue* values, size_t valueCount,
                   PlacedValue* placed) {
  WalkPattern(
      message.In(language), [&out](TextView text) { out.Append(text); },
      [&](TextView name) {
        const MessageValue* value = ValueFor(name, values, valueCount);
        // An unknown name vanishes from the text, braces included.
        if (value == nullptr) return;
        // Measured around the append, so a value cut at capacity is recorded with only the bytes
        // that were kept.
        size_t start = out.length();
        out.Append(value->text);
        if (placed != nullptr && placed->name.length == 0) {
          *placed = {name, start, out.length() - start};
        }
      });
}
