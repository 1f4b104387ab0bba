#include "tools/jury_kit/input_reader.h"

#include "framework/reading_rules.h"
#include "tools/jury_kit/token_cursor.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

InputOutcome ReadCell(TokenCursor& cursor, BoardCell* cell) {
  char letter = 0;
  char digit = 0;
  if (!cursor.AtEnd()) letter = cursor.Take();
  if (cursor.AtEnd()) return InputEndsInCell;
  digit = cursor.Take();
  *cell = BoardCell{LetterIndex(letter), DigitIndex(digit)};
  if (!OnBoard(*cell)) return InputNotACell;
  return InputOk;
}

InputOutcome ReadFaceNumber(TokenCursor& cursor, int32_t* number) {
  TextView token;
  switch (ReadNumber(cursor, number, &token)) {
    case NumberOk: return InputOk;
    case NumberMissing: return InputNumberMissing;
    case NumberTokenTooLong: return InputTokenTooLong;
    case NumberNotAnInteger: return InputNotAnInteger;
    case NumberOutOfRange: return InputNumberTooLarge;
  }
  return InputNotAnInteger;
}

}  // namespace

InputReading ReadCaseInput(TextView file, DieCase* test) {
  TokenCursor cursor(file);
  InputReading reading;
  reading.outcome = ReadCell(cursor, &test->start);
  if (reading.outcome != InputOk) return reading;

  cursor.SkipBlanks();
  reading.field = FieldEndCell;
  reading.outcome = ReadCell(cursor, &test->end);
  if (reading.outcome != InputOk) return reading;

  reading.field = FieldFaceNumber;
  for (reading.face = 1; reading.face <= 6; ++reading.face) {
    reading.outcome = ReadFaceNumber(cursor, &test->faceNumbers[reading.face - 1]);
    if (reading.outcome != InputOk) return reading;
  }
  reading.face = 0;
  return reading;
}

std::string DescribeInputFault(const InputReading& reading) {
  std::string text;
  switch (reading.field) {
    case FieldStartCell: text = Say("начальная клетка: ", "the start cell: "); break;
    case FieldEndCell: text = Say("конечная клетка: ", "the end cell: "); break;
    case FieldFaceNumber:
      text = Say("число грани ", "the number of face ");
      text += static_cast<char>('0' + reading.face);
      text += ": ";
      break;
  }
  switch (reading.outcome) {
    case InputOk: text += Say("ошибки нет", "no fault"); break;
    case InputEndsInCell:
      text += Say("файл кончился раньше клетки", "the file ends before the cell");
      break;
    case InputNotACell:
      text += Say("ожидались буква a–z и цифра 1–9", "a letter a–z and a digit 1–9 were expected");
      // The checker reads the start cell from the very first byte.
      if (reading.field == FieldStartCell)
        text += Say(" в самом начале файла", " at the very start of the file");
      break;
    case InputNumberMissing:
      text += Say("файл кончился раньше числа", "the file ends before the number");
      break;
    case InputTokenTooLong:
      text += Say("слово длиннее ", "a word longer than ") + std::to_string(kWordCapacity) +
              Say(" символов", " characters");
      break;
    case InputNotAnInteger: text += Say("это не целое число", "it is not an integer"); break;
    case InputNumberTooLarge:
      text += Say("число вне пределов ", "a number outside ") + std::to_string(kIntegerLowest) +
              ".." +
              std::to_string(kIntegerHighest);
      break;
  }
  return text;
}
