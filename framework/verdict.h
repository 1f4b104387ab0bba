#ifndef FRAMEWORK_VERDICT_H_
#define FRAMEWORK_VERDICT_H_

#include "framework/message.h"
#include "framework/result_code.h"
#include "framework/text.h"
#include "platform/platform.h"

// A verdict's comment as the parts it was built from: the message, the one
// value put into it (a token, a file name, the program's name), and for a
// fault of the input or the answer the name of that file, which follows in
// brackets. Values are kept as reports show them, control bytes as '?'.
struct Comment {
  const Message* message = nullptr;  // none: the empty comment
  FixedString value;
  bool inFile = false;
  FixedString file;

  Comment() = default;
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

  // In the language, cut at 255 characters.
  FixedString Text(Language language) const;
};

// What Quit decided: the code it ends with, the verdict's text and colour,
// and the comment. Every reporter, the native console and result file or a
// judging system's protocol, takes it whole.
struct Verdict {
  ResultCode code = ResultOk;
  const Message* text = nullptr;
  platform::Colour colour = platform::ColourLightGreen;
  Comment comment;

  // "ok", "WA Неверный ответ", "PC3 Частично верный ответ", cut at 255.
  FixedString Text(Language language) const;
};

#endif  // FRAMEWORK_VERDICT_H_
