/*
 * Holds the windows-1251 conversion against iconv for all 256 byte values, then compares whole
 * formatted results with bytes written out by hand. The first test takes its expected values from
 * an independent table, so an error in the converter's own list shows up. The second covers both
 * forms, with and without a comment, and shows that markup is escaped in the XML form alone.
 */
#include "front_ends/testlib_result.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// The C library's own tables: the windows-1251 byte of what a code page 866
// byte shows, or none.
std::string Cp1251ByIconv(char byte) {
  iconv_t converter = iconv_open("CP1251", "CP866");
  char in[1] = {byte};
  char out[4] = {};
  char* from = in;
  char* to = out;
  size_t inLeft = 1, outLeft = sizeof out;
  size_t done = iconv(converter, &from, &inLeft, &to, &outLeft);
  iconv_close(converter);
  // iconv reports a character that the target set lacks as (size_t)-1; the empty string stands for
  // that.
  if (done == static_cast<size_t>(-1)) return "";
  return std::string(out, sizeof out - outLeft);
}

TEST(TestlibResultTest, EveryCp866ByteIsItsWindows1251CharacterOrAQuestionMark) {
  for (int code = 0; code < 256; ++code) {
    char byte = static_cast<char>(code);
    SCOPED_TRACE(code);
    std::string wanted = Cp1251ByIconv(byte);
    // iconv passes control characters through while the converter refuses them, so their expected
    // value is set apart.
    if (code < 0x20 || code == 0x7F || wanted.empty()) wanted = "?";
    EXPECT_EQ(std::string(1, Cp1251FromCp866(byte)), wanted);
  }
}

TEST(TestlibResultTest, FormsAsTestlibWritesThem) {
  struct Case {
    TestlibResultForm form;
    const char* outcome;
    TextView verdict, comment;
    std::string bytes;
  } cases[] = {
      {TestlibMessageOnly, "accepted", "ok", "", "ok"},
      {TestlibMessageOnly, "wrong-answer", "WA \x8d\xa5", "<a&b>",
       "WA \xcd\xe5 <a&b>"},
      {TestlibAppes, "presentation-error", "PE", "\"<&>\"",
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
       "\"presentation-error\">PE &quot;&lt;&amp;&gt;&quot;</result>\n"},
      {TestlibAppes, "fail", "\x8e\xe8", "",
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
       "\"fail\">\xce\xf8</result>\n"},
  };
  for (const Case& c : cases) {
    TestlibResult result;
    result.Format(c.form, c.outcome, c.verdict, c.comment);
    EXPECT_EQ(std::string(result.view().data, result.view().length), c.bytes);
  }
}

}  // namespace
