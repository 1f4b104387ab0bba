#include "front_ends/utf8_message.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "die_path/verdict_messages.h"
#include "framework/messages.h"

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

Verdict VerdictOf(const Message& text, const Comment& comment) {
  Verdict verdict;
  verdict.text = &text;
  verdict.comment = comment;
  return verdict;
}

TEST(Utf8MessageTest, AVerdictLineHasTheCommentOnlyWhenThereIsOne) {
  Utf8Message message(Utf8Printable);
  message.AppendVerdictLine(VerdictOf(messages::kOk, Comment()), LanguageRussian)
      .AppendVerdictLine(VerdictOf(messages::kWrongAnswer, Comment(messages::kShorterThanJury)),
                         LanguageRussian);
  EXPECT_EQ(std::string(message.data(), message.length()),
            "ok\nWA Неверный ответ Ого!\n");
}

TEST(Utf8MessageTest, ANameKeepsItsUtf8AndShowsEachOtherByteAsAQuestionMark) {
  struct NameCase {
    std::string name;
    Utf8Rule rule;
    std::string shown;
  } const cases[] = {
      {"выход.txt", Utf8Printable, "выход.txt"},
      {"出力 🎲", Utf8Printable, "出力 🎲"},
      // Controls, C1 ones included (CSI, ST), drive a terminal.
      {"a\x1b[2J\x7f", Utf8Printable, "a?[2J?"},
      {"\xc2\x9b" "2J\xc2\x9c", Utf8Printable, "?2J?"},
      // Not UTF-8: a lone byte, an overlong slash, a surrogate, a cut one.
      {"\xff\xfe", Utf8Printable, "??"},
      {"\xc0\xaf\xe0\x80\xaf", Utf8Printable, "?????"},
      {"\xed\xa0\x80", Utf8Printable, "???"},
      {"\xf4\x90\x80\x80", Utf8Printable, "????"},
      {"вы\xd1", Utf8Printable, "вы?"},
      // CMS refuses the Latin-1 range, a no-break space among it.
      {"a\xc2\xa0" "b", Utf8CmsSafe, "a?b"},
      {"a\tb", Utf8CmsSafe, "a\tb"},
  };
  for (const NameCase& c : cases) {
    Utf8Message message(c.rule);
    message.AppendName(TextView(c.name.data(), c.name.size()));
    EXPECT_EQ(std::string(message.data(), message.length()), c.shown)
        << c.name;
  }
}

TEST(Utf8MessageTest, ACommentShowsItsFileNamesAsNamesAndTheRestAsText) {
  // A missing file's name, and the file a broken answer is blamed on; a
  // token of the output is the checker's text like the rest.
  constexpr Message kMissing = {"Отсутствует файл {file}"_ru, ""};
  constexpr Message kToken = {"Вместо \"{token}\""_ru, ""};
  struct CommentCase {
    Comment comment;
    std::string shown;
  } const cases[] = {
      {Comment(kMissing, "выход.txt"), "ok Отсутствует файл выход.txt\n"},
      {Comment(kToken, "\xa2").InFile("ответ"),
       "ok Вместо \"в\" (ответ)\n"},
  };
  for (const CommentCase& c : cases) {
    Utf8Message message(Utf8Printable);
    message.AppendVerdictLine(VerdictOf(messages::kOk, c.comment), LanguageRussian);
    EXPECT_EQ(std::string(message.data(), message.length()), c.shown);
  }
}

TEST(Utf8MessageTest, AVerdictLineIsTheNativeTextInUtf8CutWhereItIsCut) {
  // The native text holds 255 characters; a long token, and a file name
  // after it, are cut there, the name part way through.
  const std::string letters(300, '\xa2');  // "в" in code page 866
  const std::string digits(240, '7');
  const std::string name(250, 'f');
  struct CutCase {
    Comment comment;
    Language language;
  } const cases[] = {
      {Comment(messages::kRejectedToken, TextView(letters.data(), letters.size())),
       LanguageRussian},
      {Comment(messages::kRejectedToken, TextView(digits.data(), digits.size()))
           .InFile("answer.txt"),
       LanguageRussian},
      {Comment(messages::kRejectedToken, TextView(digits.data(), digits.size()))
           .InFile("answer.txt"),
       LanguageEnglish},
      {Comment(messages::kReadFailed).InFile(TextView(name.data(), name.size())),
       LanguageRussian},
      {Comment(messages::kWordTooLong), LanguageEnglish},
  };
  for (const CutCase& c : cases) {
    const FixedString native = c.comment.Text(c.language);
    std::string wanted = "ok ";
    for (size_t i = 0; i < native.length(); ++i) {
      wanted += LibraryUtf8(static_cast<unsigned char>(native[i]));
    }
    Utf8Message message(Utf8Printable);
    message.AppendVerdictLine(VerdictOf(messages::kOk, c.comment), c.language);
    EXPECT_EQ(std::string(message.data(), message.length()), wanted + "\n");
  }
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
