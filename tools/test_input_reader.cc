/*
 * Turns the bytes of a test's input into two cells and six face numbers, or into a record of what
 * stopped the reading and where. One cursor, shared by the cell and number readers, moves through
 * the file from front to back, and the first fault ends the reading. The record's field and face
 * are set before the read they belong to, so on a fault they already name the place for the
 * message.
 */
#include "tools/test_input_reader.h"

#include <cstring>

#include "framework/integer_syntax.h"

namespace {

constexpr size_t kTokenCapacity = 255;

bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

class InputCursor {
 public:
  // Moving the end here lets AtEnd() stand for both the real end and byte 26.
  explicit InputCursor(TextView file) : data_(file.data), end_(file.length) {
    const void* eofMark = std::memchr(data_, 26, end_);
    if (eofMark != nullptr)
      end_ = static_cast<size_t>(static_cast<const char*>(eofMark) - data_);
  }

  bool AtEnd() const { return position_ == end_; }
  // The caller checks AtEnd() first; Take does not.
  char Take() { return data_[position_++]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(data_[position_])) ++position_;
  }
  TextView TakeToken() {
    size_t start = position_;
    while (!AtEnd() && !IsBlank(data_[position_])) ++position_;
    return TextView(data_ + start, position_ - start);
  }

 private:
  const char* data_;
  size_t end_;
  size_t position_ = 0;
};

// Skips no blanks, so the caller decides whether they may come first. Nothing has to separate the
// cell from what follows: in "a1 b12 3" the end cell is b1 and the first face number is 2.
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
  // 255 characters pass and 256 do not; tested before parsing, so that an overlong token is
  // reported as such.
  if (token.length > kTokenCapacity) return InputTokenTooLong;
  int32_t value = 0;
  if (!ParseLongint(token, &value)) return InputNotAnInteger;
  // 40000 parses into 32 bits but is refused here.
  if (!FitsCheckerInteger(value)) return InputNumberTooLarge;
  *number = value;
  return InputOk;
}

}  // namespace

InputReading ReadTestInput(TextView file, DieTest* test) {
  InputCursor cursor(file);
  InputReading reading;
  // No SkipBlanks() before this cell: a leading blank is taken as its letter and refused.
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
  // The loop ends with face at 7, which names no face.
  reading.face = 0;
  return reading;
}

std::string DescribeInputFault(const InputReading& reading) {
  std::string text;
  auto append = [&text](TextView part) { text.append(part.data, part.length); };
  switch (reading.field) {
    case FieldStartCell: append("начальная клетка: "_cp866); break;
    case FieldEndCell: append("конечная клетка: "_cp866); break;
    case FieldFaceNumber:
      append("число грани "_cp866);
      text += static_cast<char>('0' + reading.face);
      append(": "_cp866);
      break;
  }
  switch (reading.outcome) {
    case InputOk: append("ошибки нет"_cp866); break;
    case InputEndsInCell: append("файл кончился раньше клетки"_cp866); break;
    case InputNotACell:
      append("ожидались буква a-z и цифра 1-9"_cp866);
      // The checker reads the start cell from the very first byte.
      if (reading.field == FieldStartCell)
        append(" в самом начале файла"_cp866);
      break;
    case InputNumberMissing: append("файл кончился раньше числа"_cp866); break;
    case InputTokenTooLong:
      append("слово длиннее 255 символов"_cp866);
      break;
    case InputNotAnInteger: append("это не целое число"_cp866); break;
    case InputNumberTooLarge:
      append("число вне пределов -32768..32767"_cp866);
      break;
  }
  return text;
}
