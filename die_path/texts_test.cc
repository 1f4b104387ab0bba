// Every message the checker can give: its Russian as the native checker
// shows it, byte for byte, and its English beside it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "die_path/verdict_messages.h"
#include "framework/messages.h"
#include "test_support/checker_fixture.h"

namespace {

// Copies by the view's own length, so the text needs no terminating zero.
std::string Bytes(TextView text) { return std::string(text.data, text.length); }

// What the checker shows or writes, Russian as the native checker gives it.
std::vector<const Message*> CheckerMessages() {
  // Pointers, not copies: the tests below tell messages apart by address, since two of them share
  // one Russian text.
  std::vector<const Message*> all;
  for (const Message* m : messages::kFrameworkCatalogue) all.push_back(m);
  for (const Message* m : messages::kPathCheckCatalogue) all.push_back(m);
  return all;
}

// And what only the jury reads, beside the verdict.
std::vector<const Message*> Catalogue() {
  // The jury notes are added only here, so they need no row in the table of Russian texts but
  // still pass the checks on both languages.
  std::vector<const Message*> all = CheckerMessages();
  for (const Message* m : messages::kJuryNoteCatalogue) all.push_back(m);
  return all;
}

// The names in braces, in order.
std::vector<std::string> Placeholders(TextView text) {
  // Repeats are kept: "step {step}, from cell {step} ({from})" gives step, step, from.
  std::vector<std::string> names;
  std::string bytes = Bytes(text);
  // Searching bytes is sound in code page 866 too: its letters all lie at 0x80 and above, so none
  // can pass for a brace.
  for (size_t open = bytes.find('{'); open != std::string::npos;
       open = bytes.find('{', open + 1)) {
    size_t close = bytes.find('}', open);
    names.push_back(bytes.substr(open + 1, close - open - 1));
  }
  return names;
}

// Checks the test's own encoder against bytes written by hand, because the next test takes its
// output as the expected value.
TEST(TextsTest, ReferenceEncoderGivesCodePage866) {
  // Letters from each of the three ranges, and Ё/ё outside them.
  EXPECT_EQ(Cp866("ОШИБКА"), "\x8E\x98\x88\x81\x8A\x80");
  // The small letters are split: а to п end at 0xAF, and р starts again at 0xE0, so one fixed
  // offset cannot encode them all.
  EXPECT_EQ(Cp866("ап"), "\xA0\xAF");
  EXPECT_EQ(Cp866("ря"), "\xE0\xEF");
  EXPECT_EQ(Cp866("Ёё"), "\xF0\xF1");
}

// A new message in either catalogue needs a row in this table, or the count at the end no longer
// matches.
TEST(TextsTest, EveryRussianMessageIsItsCodePage866Bytes) {
  // The message is held by reference, so that its address is that of the catalogue's object and
  // not of a copy.
  struct Text {
    const Message& message;
    const char* utf8;
  } const texts[] = {
      {messages::kOk, "ok"},
      {messages::kWrongAnswer, "WA Неверный ответ"},
      {messages::kPresentationError, "PE Неверный формат вывода"},
      {messages::kPartial, "PC{points} Частично верный ответ"},
      {messages::kFailure, "ОШИБКА"},
      {messages::kExtraOutput, "Лишняя информация в выходном файле"},
      {messages::kInvalidResultCode, "Неверный код результата проверки"},
      {messages::kCannotCreateResultFile,
       "Невозможно создать файл с результатом проверки {file}"},
      {messages::kUsage,
       "Тестирующая программа должна вызываться со следующими параметрами:"
       "\r\n{program} <input file> <output file> <answer file> "
       "[<result file>]"},
      {messages::kMissingFile, "Отсутствует файл {file}"},
      {messages::kCannotOpenFile, "Ошибка открытия файла {file}"},
      {messages::kCannotOpenFileNoResources, "Ошибка открытия файла ({file})"},
      {messages::kReadPastEnd, "Чтение после конца файла"},
      {messages::kReadFailed, "Ошибка чтения файла"},
      {messages::kWordTooLong, "Слишком длинная строка во входном файле"},
      {messages::kUnexpectedEnd,
       "Неожиданный конец файла, ожидалось целое число"},
      {messages::kRejectedToken, "Вместо \"{token}\" ожидалось целое число"},
      {messages::kIntegerTooLarge, "Слишком большое число (ожидалось Integer)"},
      {messages::kPathTooLong, "слишком длинный путь"},
      {messages::kClaimAboveJury, "слишком длинный путь"},
      {messages::kBadOutputFormat, "неверный формат вывода"},
      {messages::kPathTooShort, "слишком короткий путь"},
      {messages::kWrongEnds, "Неверное начало или конец пути"},
      {messages::kIllegalStep, "Кубик так не ходит!"},
      {messages::kSumIsNotTheLength, "Сумма не равна реальной длине пути"},
      {messages::kShorterThanJury, "Ого!"},
      {messages::kBadInputCell, "Неверная клетка во входном файле"},
  };
  // Counts distinct messages by address: kPathTooLong and kClaimAboveJury have the same Russian
  // but count as two, while a row given twice counts once.
  std::set<const Message*> listed;
  for (const Text& text : texts) {
    EXPECT_EQ(Bytes(text.message.russian.cp866), Cp866(text.utf8)) << text.utf8;
    EXPECT_EQ(Bytes(text.message.russian.utf8), text.utf8);
    listed.insert(&text.message);
  }
  EXPECT_EQ(listed.size(), CheckerMessages().size())
      << "a message of the catalogue has no Russian text here";
}

// Compares the slot names in order and with repeats, so a translation that swaps, drops or adds a
// slot fails even if its wording is right.
TEST(TextsTest, EveryMessageHasBothLanguagesWithTheSameValues) {
  for (const Message* message : Catalogue()) {
    std::string russian = Bytes(message->russian.cp866);
    std::string english = Bytes(message->english);
    EXPECT_FALSE(russian.empty());
    EXPECT_FALSE(english.empty()) << russian;
    EXPECT_EQ(Placeholders(message->english), Placeholders(message->russian.cp866))
        << russian;
    // The cast matters where char is signed: a Cyrillic byte would be negative there, and so pass
    // as less than 0x80.
    for (char c : english) {
      EXPECT_LT(static_cast<unsigned char>(c), 0x80)
          << "untranslated: " << russian;
    }
  }
}

// A control byte in a value comes out as a question mark, in both languages.
TEST(TextsTest, ValuesTakeTheirPlacesAndTheTextIsCutAt255) {
  Comment token(messages::kRejectedToken, "1x\x01");
  EXPECT_EQ(Bytes(token.Text(LanguageRussian)),
            Cp866("Вместо \"1x?\" ожидалось целое число"));
  EXPECT_EQ(Bytes(token.Text(LanguageEnglish)),
            "An integer was expected instead of \"1x?\"");
  // This message has no slot for a file, so the name given to InFile follows the text in
  // parentheses.
  EXPECT_EQ(Bytes(Comment(messages::kReadFailed).InFile("answer")
                      .Text(LanguageEnglish)),
            "Error reading the file (answer)");
  // "Missing file " takes 13 bytes, which leaves 242 of the 300 for the name: 13 + 242 = 255. The
  // file note comes after the name, so it is cut off whole.
  std::string longName(300, 'n');
  FixedString cut = Comment(messages::kMissingFile,
                            TextView(longName.data(), longName.size()))
                        .InFile("x")
                        .Text(LanguageEnglish);
  EXPECT_EQ(Bytes(cut), "Missing file " + std::string(242, 'n'));
}

}  // namespace
