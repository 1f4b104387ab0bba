// Every text the checker shows or writes, as code page 866 bytes.
#include <gtest/gtest.h>

#include <string>

#include "die_path/verdict_messages.h"
#include "test_support/checker_fixture.h"
#include "framework/messages.h"

namespace {

std::string Bytes(TextView text) { return std::string(text.data, text.length); }

TEST(TextsTest, ReferenceEncoderGivesCodePage866) {
  // Letters from each of the three ranges, and Ё/ё outside them.
  EXPECT_EQ(Cp866("ОШИБКА"), "\x8E\x98\x88\x81\x8A\x80");
  EXPECT_EQ(Cp866("ап"), "\xA0\xAF");
  EXPECT_EQ(Cp866("ря"), "\xE0\xEF");
  EXPECT_EQ(Cp866("Ёё"), "\xF0\xF1");
}

TEST(TextsTest, EveryMessageIsItsCodePage866Bytes) {
  struct Text {
    TextView bytes;
    const char* utf8;
  } const texts[] = {
      {messages::kOk, "ok"},
      {messages::kWrongAnswer, "WA Неверный ответ"},
      {messages::kPresentationError, "PE Неверный формат вывода"},
      {messages::kPartialPrefix, "PC"},
      {messages::kPartialSuffix, " Частично верный ответ"},
      {messages::kFailure, "ОШИБКА"},
      {messages::kExtraOutput, "Лишняя информация в выходном файле"},
      {messages::kInvalidResultCode, "Неверный код результата проверки"},
      {messages::kCannotCreateResultFile,
       "Невозможно создать файл с результатом проверки "},
      {messages::kResultNumberKey, ".Result Number = "},
      {messages::kResultDescriptionKey, ".Result Description = "},
      {messages::kCheckCommentsKey, ".Check Comments = "},
      {messages::kUsage,
       "Тестирующая программа должна вызываться со следующими параметрами:"},
      {messages::kUsageArguments,
       " <input file> <output file> <answer file> [<result file>]"},
      {messages::kMissingFile, "Отсутствует файл "},
      {messages::kCannotOpenFile, "Ошибка открытия файла "},
      {messages::kReadPastEnd, "Чтение после конца файла"},
      {messages::kReadFailed, "Ошибка чтения файла"},
      {messages::kWordTooLong, "Слишком длинная строка во входном файле"},
      {messages::kUnexpectedEnd,
       "Неожиданный конец файла, ожидалось целое число"},
      {messages::kRejectedTokenPrefix, "Вместо "},
      {messages::kRejectedTokenSuffix, " ожидалось целое число"},
      {messages::kIntegerTooLarge, "Слишком большое число (ожидалось Integer)"},
      {messages::kPathTooLong, "слишком длинный путь"},
      {messages::kBadOutputFormat, "неверный формат вывода"},
      {messages::kPathTooShort, "слишком короткий путь"},
      {messages::kWrongEnds, "Неверное начало или конец пути"},
      {messages::kIllegalStep, "Кубик так не ходит!"},
      {messages::kSumIsNotTheLength, "Сумма не равна реальной длине пути"},
      {messages::kShorterThanJury, "Ого!"},
      {messages::kBadInputCell, "Неверная клетка во входном файле"},
  };
  for (const Text& text : texts) {
    EXPECT_EQ(Bytes(text.bytes), Cp866(text.utf8)) << text.utf8;
  }
}

}  // namespace
