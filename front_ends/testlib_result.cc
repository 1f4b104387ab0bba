/*
 * Builds the text of testlib's result file in a fixed buffer, turning code page 866 into
 * windows-1251 on the way. Format starts the buffer afresh, writes the XML frame for the appes
 * form alone, and sends both texts through PutText, which converts each byte and escapes markup
 * before Put stores it. Put drops what passes the capacity without a sign, so kCapacity has to
 * cover the longest escaped texts.
 */
#include "front_ends/testlib_result.h"

#include "platform/cp866.h"

namespace {

// What windows-1251 has of code page 866 beyond the letters А-я.
struct Cp1251Extra {
  char16_t code;
  unsigned char byte;
};
constexpr Cp1251Extra kCp1251Extras[] = {
    {0x0401, 0xA8}, {0x0451, 0xB8}, {0x0404, 0xAA}, {0x0454, 0xBA},
    {0x0407, 0xAF}, {0x0457, 0xBF}, {0x040E, 0xA1}, {0x045E, 0xA2},
    {0x00B0, 0xB0}, {0x00B7, 0xB7}, {0x2116, 0xB9}, {0x00A4, 0xA4},
    {0x00A0, 0xA0},
};

}  // namespace

char Cp1251FromCp866(char byte) {
  auto code = static_cast<uint32_t>(platform::WideFromCp866(byte));
  if (code < 0x20 || code == 0x7F) return '?';
  if (code < 0x80) return byte;
  // These letters run unbroken in both Unicode and windows-1251, so an offset is enough: byte 0x8D
  // is U+041D, 0x0D past U+0410, and becomes 0xCD.
  if (code >= 0x0410 && code <= 0x044F)
    return static_cast<char>(0xC0 + (code - 0x0410));
  for (const Cp1251Extra& extra : kCp1251Extras)
    if (extra.code == code) return static_cast<char>(extra.byte);
  return '?';
}

void TestlibResult::Put(TextView ascii) {
  for (size_t i = 0; i < ascii.length && length_ < kCapacity; ++i)
    bytes_[length_++] = ascii.data[i];
}

// testlib's own escapes, so that a contestant's token stays text.
void TestlibResult::PutText(TextView cp866, bool escaped) {
  for (size_t i = 0; i < cp866.length; ++i) {
    char byte = Cp1251FromCp866(cp866.data[i]);
    if (escaped && byte == '&') {
      Put("&amp;");
    } else if (escaped && byte == '<') {
      Put("&lt;");
    } else if (escaped && byte == '>') {
      Put("&gt;");
    } else if (escaped && byte == '"') {
      Put("&quot;");
    } else {
      Put(TextView(&byte, 1));
    }
  }
}

void TestlibResult::Format(TestlibResultForm form, const char* outcome,
                           TextView verdict, TextView comment) {
  length_ = 0;
  bool appes = form == TestlibAppes;
  if (appes) {
    Put("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"");
    Put(TextView::OfCString(outcome));
    Put("\">");
  }
  PutText(verdict, appes);
  if (comment.length > 0) {
    Put(" ");
    PutText(comment, appes);
  }
  if (appes) Put("</result>\n");
}
