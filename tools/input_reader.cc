/*
 * Reads a test from the text of its input file, two cells and then six face numbers, and puts the
 * first fault into words. One cursor passes through all the readers, so they must be called in the
 * order of the file. ReadCaseInput notes the field and face it is at before reading them, and
 * DescribeInputFault makes the start of its message from those and the rest from the outcome.
 */
#include "tools/input_reader.h"

#include "framework/reading_rules.h"
#include "tools/token_cursor.h"

namespace {

InputOutcome ReadCell(TokenCursor& cursor, BoardCell* cell) {
  char letter = 0;
  char digit = 0;
  // With no bytes at all nothing is taken here and the next test returns, so an empty file and a
  // single byte both give InputEndsInCell.
  if (!cursor.AtEnd()) letter = cursor.Take();
  if (cursor.AtEnd()) return InputEndsInCell;
  digit = cursor.Take();
  *cell = BoardCell{LetterIndex(letter), DigitIndex(digit)};
  // The cell is stored before it is checked, so *cell is overwritten even when the outcome is
  // InputNotACell.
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

  // The start cell had no such skip before it: a blank ahead of it is read as its letter.
  cursor.SkipBlanks();
  reading.field = FieldEndCell;
  reading.outcome = ReadCell(cursor, &test->end);
  if (reading.outcome != InputOk) return reading;

  reading.field = FieldFaceNumber;
  for (reading.face = 1; reading.face <= 6; ++reading.face) {
    reading.outcome = ReadFaceNumber(cursor, &test->faceNumbers[reading.face - 1]);
    if (reading.outcome != InputOk) return reading;
  }
  // A full loop leaves face at 7, so it is set back to 0 once no face is at fault.
  reading.face = 0;
  return reading;
}

std::string DescribeInputFault(const InputReading& reading) {
  std::string text;
  switch (reading.field) {
    case FieldStartCell: text = "начальная клетка: "; break;
    case FieldEndCell: text = "конечная клетка: "; break;
    case FieldFaceNumber:
      text = "число грани ";
      // One character is enough, as a fault in a face number leaves face in 1..6.
      text += static_cast<char>('0' + reading.face);
      text += ": ";
      break;
  }
  switch (reading.outcome) {
    case InputOk: text += "ошибки нет"; break;
    case InputEndsInCell: text += "файл кончился раньше клетки"; break;
    case InputNotACell:
      text += "ожидались буква a–z и цифра 1–9";
      // The checker reads the start cell from the very first byte.
      if (reading.field == FieldStartCell) text += " в самом начале файла";
      break;
    case InputNumberMissing: text += "файл кончился раньше числа"; break;
    case InputTokenTooLong:
      text += "слово длиннее " + std::to_string(kWordCapacity) + " символов";
      break;
    case InputNotAnInteger: text += "это не целое число"; break;
    case InputNumberTooLarge:
      text += "число вне пределов " + std::to_string(kIntegerLowest) + ".." +
              std::to_string(kIntegerHighest);
      break;
  }
  return text;
}
