#ifndef FRONT_ENDS_UTF8_MESSAGE_H_
#define FRONT_ENDS_UTF8_MESSAGE_H_

#include <cstddef>

#include "framework/text.h"
#include "framework/verdict.h"

// Which characters a judging system refuses in a message; each refused one
// is written as '?', so a message stays one line of printable text.
enum Utf8Rule : unsigned char {
  // The control characters (0-31, 127 and the C1 ones, 128-159).
  Utf8Printable,
  // Also U+0080-U+00BF, and tab is kept: CMS rejects a message otherwise.
  Utf8CmsSafe,
};

// A message in UTF-8 built from the checker's texts, kept inline: up to
// three texts of 255 characters, three bytes each, and the framing.
class Utf8Message {
 public:
  static constexpr size_t kCapacity = 4096;

  explicit Utf8Message(Utf8Rule rule) : rule_(rule) {}

  // ASCII framing, as it stands.
  Utf8Message& Append(TextView ascii);
  // UTF-8, the checker's own texts or a name: each character the system
  // refuses and each byte that is no UTF-8 is '?'.
  Utf8Message& AppendUtf8(TextView utf8);
  // A token of a test file as the native checker shows it: each byte the
  // code page 866 character.
  Utf8Message& AppendCp866(TextView text);
  // A file name as the system gave it: UTF-8 kept, each byte of anything
  // else '?'. On Windows the platform gives names in code page 866.
  Utf8Message& AppendName(TextView name);
  // The verdict's text alone: "WA Неверный ответ".
  Utf8Message& AppendVerdictText(const Verdict& verdict, Language language);
  // Its text, a blank and the comment when there is one, and a line feed;
  // the file names in the comment are names, its token a token.
  Utf8Message& AppendVerdictLine(const Verdict& verdict, Language language);
  // The jury's note; nothing without one.
  Utf8Message& AppendNote(const JuryNote& note, Language language);

  // Empty again, for the next message in the same room.
  void Clear() {
    full_ = false;
    length_ = 0;
  }

  const char* data() const { return bytes_; }
  size_t length() const { return length_; }
  TextView view() const { return TextView(bytes_, length_); }

 private:
  void Put(const char* bytes, size_t count);

  Utf8Rule rule_;
  bool full_ = false;
  size_t length_ = 0;
  char bytes_[kCapacity];
};

// The comment's text all in code page 866, its file names (names) spelt so
// too, for a protocol that takes no UTF-8: '?' for each character the code
// page lacks, each byte that is no UTF-8 and each control.
FixedString NamesInCp866(TextView comment, const NameSpans& names);

#endif  // FRONT_ENDS_UTF8_MESSAGE_H_
