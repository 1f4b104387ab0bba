#ifndef FRONT_ENDS_TESTLIB_RESULT_H_
#define FRONT_ENDS_TESTLIB_RESULT_H_

#include <cstddef>
#include <cstdint>

#include "framework/text.h"

// testlib's result file, which the judging system reads instead of the
// console: the message alone, or with -appes the XML that also names the
// outcome. Its text is windows-1251, the encoding testlib's XML declares by
// default, so the readers that honour the declaration read it right.
enum TestlibResultForm : uint8_t { TestlibMessageOnly, TestlibAppes };

// The windows-1251 byte of the character a code page 866 byte shows; '?'
// for a character windows-1251 lacks and for a control character.
char Cp1251FromCp866(char byte);

class TestlibResult {
 public:
  // Two texts of 255 characters, each at most six bytes once escaped, and
  // the framing.
  static constexpr size_t kCapacity = 3328;

  // The message is the verdict text, and a blank and the comment when
  // there is one, both in code page 866.
  void Format(TestlibResultForm form, const char* outcome, TextView verdict,
              TextView comment);

  TextView view() const { return TextView(bytes_, length_); }

 private:
  void Put(TextView ascii);
  void PutText(TextView cp866, bool escaped);

  size_t length_ = 0;
  char bytes_[kCapacity] = {};
};

#endif  // FRONT_ENDS_TESTLIB_RESULT_H_
