/*
 * Tests the UTF-8 message builder byte by byte, then on whole messages. The first two tests put
 * each of the 256 byte values through a fresh message: the printable rule is held against iconv,
 * and the CMS rule against the printable one, so the second test leans on the first. The last two
 * check how verdict lines are joined and where an overlong message is cut.
 */
#include "front_ends/utf8_message.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// The C library's own code page 866 table, independent of ours.
std::string LibraryUtf8(unsigned char byte) {
  iconv_t converter = iconv_open("UTF-8", "CP866");
  // This text equals no single converted character, so a system without the converter fails the
  // test instead of passing it.
  if (converter == reinterpret_cast<iconv_t>(-1)) return "no converter";
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPointer = in;
  char* outPointer = out;
  size_t inLeft = 1, outLeft = sizeof out;
  iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  return std::string(out, sizeof out - outLeft);
}

std::string Converted(unsigned char byte, Utf8Rule rule) {
  char text[1] = {static_cast<char>(byte)};
  Utf8Message message(rule);
  message.AppendCp866(TextView(text, 1));
  return std::string(message.data(), message.length());
}

TEST(Utf8MessageTest, EveryPrintableByteIsTheCodePageCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    bool control = byte < 0x20 || byte == 0x7F;
    EXPECT_EQ(Converted(static_cast<unsigned char>(byte), Utf8Printable),
              control ? "?" : LibraryUtf8(static_cast<unsigned char>(byte)));
  }
}

TEST(Utf8MessageTest, CmsRefusesControlsAndTheLatinOneRangeButTakesTab) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    std::string printable =
        Converted(static_cast<unsigned char>(byte), Utf8Printable);
    std::string cms = Converted(static_cast<unsigned char>(byte), Utf8CmsSafe);
    // Tab needs a branch of its own: the printable rule turns it into '?', so the plain comparison
    // below would fail.
    if (byte == '\t') {
      EXPECT_EQ(cms, "\t");
    } else if (byte == 0xF8 || byte == 0xFA || byte == 0xFD || byte == 0xFF) {
      // Degree sign, middle dot, currency sign, no-break space.
      EXPECT_EQ(cms, "?");
    } else {
      EXPECT_EQ(cms, printable);
    }
  }
}

TEST(Utf8MessageTest, AVerdictLineHasTheCommentOnlyWhenThereIsOne) {
  Utf8Message message(Utf8Printable);
  message.AppendVerdictLine("ok"_cp866, TextView())
      .AppendVerdictLine("WA Неверный ответ"_cp866, "Ого!"_cp866);
  EXPECT_EQ(std::string(message.data(), message.length()),
            "ok\nWA Неверный ответ Ого!\n");
}

TEST(Utf8MessageTest, ALongerMessageIsCutBeforeTheFirstCharacterThatDoesNotFit) {
  // Two bytes, then three-byte box characters to past the capacity; the
  // last would leave one byte of it unused, and nothing comes after the cut.
  static_assert(Utf8Message::kCapacity % 3 == 1);
  std::string text = "xy" + std::string(Utf8Message::kCapacity / 3, '\xB0');
  Utf8Message message(Utf8Printable);
  // With a capacity of 4096 the text takes 2 + 1365 * 3 = 4097 bytes, so the last box is dropped
  // whole and 4094 remain. The z would fit in the two bytes left, but the cut has closed the
  // message.
  message.AppendCp866(TextView(text.data(), text.size())).Append("z");
  EXPECT_EQ(message.length(), Utf8Message::kCapacity - 2);
  EXPECT_EQ(std::string(message.data() + message.length() - 3, 3), "\u2591");
}

}  // namespace
