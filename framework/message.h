#ifndef FRAMEWORK_MESSAGE_H_
#define FRAMEWORK_MESSAGE_H_

#include <cstdint>

#include "framework/text.h"

// The languages a report can be given in. The native checker speaks only
// Russian; the front-ends and the jury tools speak either.
enum Language : uint8_t { LanguageRussian, LanguageEnglish };

// One message in both languages: its Russian written once, in UTF-8, with
// the code page 866 bytes made from it; its English is ASCII, the same in
// both. A value put into it stands in braces, named for what it is:
// "{token}", "{file}", "{cell}". Both languages name the same values.
struct Message {
  RussianText russian;
  TextView english;

  // As the native checker shows and writes it.
  constexpr TextView In(Language language) const {
    return language == LanguageEnglish ? english : russian.cp866;
  }
  constexpr TextView Utf8In(Language language) const {
    return language == LanguageEnglish ? english : russian.utf8;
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

// The values that are file names, a path or the program's own, stand
// under these: "{file}", "{program}".
bool NamesAFile(TextView placeholder);

// Walks a message's pattern: each run of its own text to literal(TextView),
// each "{name}" to value(TextView name). An unclosed brace is text.
template <class Literal, class Value>
void WalkPattern(TextView pattern, Literal&& literal, Value&& value) {
  size_t done = 0;
  for (size_t i = 0; i < pattern.length; ++i) {
    if (pattern.data[i] != '{') continue;
    size_t close = i + 1;
    while (close < pattern.length && pattern.data[close] != '}') ++close;
    if (close == pattern.length) break;
    literal(TextView(pattern.data + done, i - done));
    value(TextView(pattern.data + i + 1, close - i - 1));
    done = close + 1;
    i = close;
  }
  literal(TextView(pattern.data + done, pattern.length - done));
}

// The value a "{name}" stands for; a message with one value takes it under
// any name.
const MessageValue* ValueFor(TextView name, const MessageValue* values,
                             size_t valueCount);

// Appends the message in the language with each "{name}" replaced by its
// value's text; cut at 255 characters, as every text is. A message with one
// value takes it under any name. placed, when given, gets the first value
// placed (length 0 for none).
void AppendMessage(FixedString& out, const Message& message, Language language,
                   const MessageValue* values, size_t valueCount,
                   PlacedValue* placed = nullptr);

// Where a message goes when it is shown in UTF-8, part by part: its own
// text from the UTF-8 original, a token's bytes as they were read, a file
// name's bytes as the system gave them. The reporter decides how a token
// and a name show.
class Utf8Parts {
 public:
  virtual void Text(TextView utf8) = 0;
  virtual void Token(TextView bytes) = 0;
  virtual void Name(TextView bytes) = 0;

 protected:
  ~Utf8Parts() = default;
};

// One text's parts, cut where the native text is cut: at 255 of its
// characters, a character of the message's own text counting one, as its
// code page 866 byte does, and a byte of a value one.
class Utf8Cut {
 public:
  explicit Utf8Cut(Utf8Parts& parts) : parts_(parts) {}

  void Text(TextView utf8);
  void Token(TextView bytes) { parts_.Token(Room(bytes)); }
  void Name(TextView bytes) { parts_.Name(Room(bytes)); }

 private:
  TextView Room(TextView bytes);

  Utf8Parts& parts_;
  size_t left_ = FixedString::kCapacity;
};

// The message as AppendMessage makes it, but in UTF-8, in parts: the
// values under "{file}" and "{program}" as names, the rest as tokens.
void AppendMessageUtf8(Utf8Cut& out, const Message& message, Language language,
                       const MessageValue* values, size_t valueCount);

#endif  // FRAMEWORK_MESSAGE_H_
