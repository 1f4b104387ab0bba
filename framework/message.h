#ifndef FRAMEWORK_MESSAGE_H_
#define FRAMEWORK_MESSAGE_H_

#include <cstdint>

#include "framework/text.h"

// The languages a report can be given in. The native checker speaks only
// Russian; the front-ends and the jury tools speak either.
enum Language : uint8_t { LanguageRussian, LanguageEnglish };

// One message in both languages, as code page 866 bytes. A value put into
// it stands in braces, named for what it is: "{token}", "{file}", "{cell}".
// Both languages name the same values.
struct Message {
  TextView russian;
  TextView english;

  constexpr TextView In(Language language) const {
    return language == LanguageEnglish ? english : russian;
  }
};

// The language a locale name asks for: its code alone or with what a
// locale adds ("en", "en_US", "en-GB", "ru_RU.UTF-8", "ru@petr"), in
// either case, or the language's name ("English", "russian"); fallback for
// an empty name or one of another language ("C", "de_DE").
Language LanguageOfLocale(const char* locale, Language fallback);

// A value put into a message, by the name it stands under.
struct MessageValue {
  TextView name;
  TextView text;
};

// Where a value went into the text: the name it stood under there, and its
// bytes as they were placed, after any cut.
struct PlacedValue {
  TextView name;
  size_t start = 0;
  size_t length = 0;
};

// Appends the message in the language with each "{name}" replaced by its
// value's text; cut at 255 characters, as every text is. A message with one
// value takes it under any name. placed, when given, gets the first value
// placed (length 0 for none).
void AppendMessage(FixedString& out, const Message& message, Language language,
                   const MessageValue* values, size_t valueCount,
                   PlacedValue* placed = nullptr);

#endif  // FRAMEWORK_MESSAGE_H_
