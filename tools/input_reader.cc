#include "tools/input_reader.h"

#include <cstring>

#include "framework/integer_syntax.h"
#include "framework/reading_rules.h"

namespace {

class InputCursor {
 public:
  explicit InputCursor(TextView file) : data_(file.data), end_(file.length) {
    const void* eofMark = std::memchr(data_, EofMark, end_);
    if (eofMark != nullptr)
      end_ = static_cast<size_t>(static_cast<const char*>(eofMark) - data_);
  }

  bool AtEnd() const { return position_ == end_; }
  char Take() { return data_[position_++]; }
  void SkipBlanks() {
    while (!AtEnd() && BlankChars.Contains(data_[position_])) ++position_;
  }
  TextView TakeToken() {
    size_t start = position_;
    while (!AtEnd() && !BlankChars.Contains(data_[position_])) ++position_;
    return TextView(data_ + start, position_ - start);
  }

 private:
  const char* data_;
  size_t end_;
  size_t position_ = 0;
};

InputOutcome ReadCell(InputCursor& cursor, BoardCell* cell) {
  char letter = 0;
  char digit = 0;
  if (!cursor.AtEnd()) letter = cursor.Take();
  if (cursor.AtEnd()) return InputEndsInCell;
  digit = cursor.Take();
  if (letter < 'a' || letter > 'z' || digit < '1' || digit > '9')
    return InputNotACell;
  *cell = BoardCell{letter - 'a' + 1, digit - '0'};
  return InputOk;
}

InputOutcome ReadFaceNumber(InputCursor& cursor, int32_t* number) {
  cursor.SkipBlanks();
  if (cursor.AtEnd()) return InputNumberMissing;
  TextView token = cursor.TakeToken();
  if (token.length > kWordCapacity) return InputTokenTooLong;
  int32_t value = 0;
  if (!ParseLongint(token, &value)) return InputNotAnInteger;
  if (!FitsInteger(value)) return InputNumberTooLarge;
  *number = value;
  return InputOk;
}

}  // namespace

InputReading ReadCaseInput(TextView file, DieCase* test) {
  InputCursor cursor(file);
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
    case FieldStartCell: text = "начальная клетка: "; break;
    case FieldEndCell: text = "конечная клетка: "; break;
    case FieldFaceNumber:
      text = "число грани ";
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
