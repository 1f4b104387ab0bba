#ifndef FRAMEWORK_VERDICT_H_
#define FRAMEWORK_VERDICT_H_

#include "framework/message.h"
#include "framework/result_code.h"
#include "framework/text.h"
#include "platform/platform.h"

// The parts of a comment's text that are file names: the system's bytes as
// the command line gave them, not code page 866 text.
struct NameSpans {
  struct Span {
    uint8_t start;
    uint8_t length;
  };
  static constexpr size_t kCapacity = 2;  // the value and the file blamed
  Span spans[kCapacity];
  size_t count = 0;

  void Add(size_t start, size_t length) {
    if (count < kCapacity && length > 0) {
      spans[count++] = {static_cast<uint8_t>(start),
                        static_cast<uint8_t>(length)};
    }
  }
};

// A verdict's comment as the parts it was built from: the message, the one
// value put into it (a token, a file name, the program's name), and for a
// fault of the input or the answer the name of that file, which follows in
// brackets. Values are kept as reports show them, control bytes as '?'.
struct Comment {
  const Message* message = nullptr;  // none: the empty comment
  FixedString value;
  bool inFile = false;
  FixedString file;

  // Not defaulted, so that an empty comment, the accepted run's, is not
  // zero-filled whole.
  Comment() {}  // NOLINT(modernize-use-equals-default)
  explicit Comment(const Message& text) : message(&text) {}
  Comment(const Message& text, TextView shownValue) : message(&text) {
    value.AppendShown(shownValue);
  }

  // The same comment blamed on the file named.
  Comment InFile(TextView name) const {
    Comment blamed = *this;
    blamed.inFile = true;
    blamed.file.Clear();
    blamed.file.AppendShown(name);
    return blamed;
  }

  // In the language, cut at 255 characters; where the file names lie in it
  // into names, when given.
  FixedString Text(Language language, NameSpans* names = nullptr) const;
  // The same text in UTF-8, made from the message's original; nothing for
  // the empty comment.
  void AppendUtf8(Utf8Parts& parts, Language language) const;
};

// What the jury reads beside the comment, where the check can say why: a
// message and the short values put into it, the numbers and cells that
// show the fault. Built only for a verdict that needs it.
struct JuryNote {
  static constexpr size_t kValueCapacity = 4;
  // The longest is "-2147483648".
  static constexpr size_t kValueLength = 11;
  // Plain bytes, so that a note without values costs nothing to make.
  struct Value {
    const char* name;
    uint8_t nameLength;
    uint8_t length;
    char text[kValueLength];
  };

  const Message* message = nullptr;  // none: no note
  uint8_t count = 0;
  Value values[kValueCapacity];

  JuryNote() {}  // NOLINT(modernize-use-equals-default): not zero-filled
  explicit JuryNote(const Message& text) : message(&text) {}
  // Only the values given are copied; most verdicts carry none.
  JuryNote(const JuryNote& other) : message(other.message), count(other.count) {
    for (size_t i = 0; i < count; ++i) values[i] = other.values[i];
  }
  JuryNote& operator=(const JuryNote& other) {
    message = other.message;
    count = other.count;
    for (size_t i = 0; i < count; ++i) values[i] = other.values[i];
    return *this;
  }

  // Beyond the capacity a value is dropped; a text is cut to its length.
  JuryNote& With(TextView name, int64_t number);
  JuryNote& With(TextView name, TextView text);

  // In the language, cut at 255 characters; empty without a note.
  FixedString Text(Language language) const;
  void AppendUtf8(Utf8Parts& parts, Language language) const;
  // The values as a message takes them, count of them.
  void PutValues(MessageValue* shown) const;
};

// What Quit decided: the code it ends with, the verdict's text and colour,
// and the comment. Every reporter, the native console and result file or a
// judging system's protocol, takes it whole.
struct Verdict {
  ResultCode code = ResultOk;
  const Message* text = nullptr;
  platform::Colour colour = platform::ColourLightGreen;
  Comment comment;
  // Kept only when the verdict is the caller's.
  JuryNote note;

  // "ok", "WA Неверный ответ", "PC3 Частично верный ответ", cut at 255.
  FixedString Text(Language language) const;
  void AppendTextUtf8(Utf8Parts& parts, Language language) const;
  // What "{points}" stands for in the text.
  FixedString Points() const;
};

#endif  // FRAMEWORK_VERDICT_H_
