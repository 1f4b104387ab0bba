/*
 * Reads a test's input in its one strict form, byte by byte, and checks that its least length is
 * one the checker can read. The cursor carries the position and a pointer to the caller's fault: a
 * step that fails fills the fault and returns false, and each caller passes that false straight
 * up. So the reading ends at the first fault, and the fault describes it. ValidateCaseInput solves
 * the test only after the form has been accepted.
 */
#include "tools/jury_kit/canonical_input.h"

#include "framework/reading_rules.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

std::string ByteName(const char* at, bool atEnd) {
  if (atEnd) return Say(texts::kTheEndOfTheFile);
  // Where char is signed, a byte from 128 up would come out negative; through unsigned char, 0xE0
  // is named 224 and not -32.
  const unsigned char byte = static_cast<unsigned char>(*at);
  if (byte == static_cast<unsigned char>(EofMark))
    return Say(texts::kByte26WhereTheCheckers);
  switch (byte) {
    case '\n': return Say(texts::kALineEnd);
    case '\r': return Say(texts::kCRALineEndsWith);
    case '\t': return Say(texts::kATab);
    case ' ': return Say(texts::kABlank);
    default: break;
  }
  if (byte > 32 && byte < 127) return std::string("«") + *at + "»";
  return Say(texts::kByte) + std::to_string(byte);
}

// Walks forward over the text, counting lines and columns from 1 in bytes. It owns neither the
// text nor the fault, so both must outlive it.
class CanonicalCursor {
 public:
  CanonicalCursor(TextView file, InputFault* fault)
      : at_(file.data), end_(file.data + file.length), fault_(fault) {}

  bool AtEnd() const { return at_ == end_; }
  // The '\0' given at the end is no digit, sign or letter, so callers can test Peek alone. A real
  // zero byte looks the same here, which is why Fail passes AtEnd to ByteName.
  char Peek() const { return AtEnd() ? '\0' : *at_; }
  // Must not be called at the end, as it reads the byte. A line break counts as the last column of
  // its own line: in "a1 b1\n" it is at 1:6, and the next byte is at 2:1.
  void Take() {
    if (*at_ == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++at_;
  }
  // Takes the next byte if it lies in low..high.
  bool Expect(char low, char high, const char* expected, char* taken) {
    // A refused byte is not taken, so Fail names that byte and its place.
    if (AtEnd() || *at_ < low || *at_ > high) return Fail(expected);
    *taken = *at_;
    Take();
    return true;
  }
  bool ExpectByte(char byte, const char* expected) {
    char taken;
    return Expect(byte, byte, expected, &taken);
  }
  // "expected, but what is there" at the cursor.
  bool Fail(const std::string& expected) {
    return FailAt(line_, column_, Say(texts::kExpected) + expected +
                                      Say(texts::kButFound) + ByteName(at_, AtEnd()));
  }
  bool FailAt(size_t line, size_t column, std::string reason) {
    fault_->line = line;
    fault_->column = column;
    fault_->reason = std::move(reason);
    return false;
  }
  size_t line() const { return line_; }
  size_t column() const { return column_; }

 private:
  const char* at_;
  const char* end_;
  InputFault* fault_;
  size_t line_ = 1;
  size_t column_ = 1;
};

bool ReadCell(CanonicalCursor& cursor, const char* which, BoardCell* cell) {
  const std::string letter = std::string(Say(texts::kALetterAZOf)) + which;
  const std::string digit = std::string(Say(texts::kADigit19Of)) + which;
  // One coordinate is tested at a time, with a 1 standing in for the other, so that "a0" is
  // refused at its digit, column 2, and not at its letter.
  if (!IsCell(LetterIndex(cursor.Peek()), 1)) return cursor.Fail(letter);
  cell->letter = LetterIndex(cursor.Peek());
  cursor.Take();
  if (!IsCell(1, DigitIndex(cursor.Peek()))) return cursor.Fail(digit);
  cell->digit = DigitIndex(cursor.Peek());
  cursor.Take();
  return true;
}

bool ReadFaceNumber(CanonicalCursor& cursor, int32_t face, int32_t* number) {
  const std::string name = Say(texts::kTheNumberOfFace) + std::to_string(face);
  // Leading zeros, "-0" and the range are judged only after the digits are taken, so the number's
  // first byte, sign included, is remembered for those faults.
  const size_t line = cursor.line();
  const size_t column = cursor.column();
  bool negative = cursor.Peek() == '-';
  if (negative) cursor.Take();
  char digit = 0;
  if (!cursor.Expect('0', '9', (name + (negative ? Say(texts::kItsDigit)
                                              : Say(texts::kADigitOr)))
                         .c_str(),
                     &digit))
    return false;
  // Far beyond the range, and still far from overflowing.
  constexpr int64_t kBeyond = int64_t{1} << 40;
  int64_t value = digit - '0';
  const bool leadingZero = digit == '0';
  size_t digits = 1;
  while (cursor.Peek() >= '0' && cursor.Peek() <= '9') {
    // Once value reaches 2^40 it stops growing while the digits are still taken. Below that, one
    // more digit keeps it under 2^44, so 18446744073709551626 cannot wrap round to 10 and pass.
    if (value < kBeyond) value = value * 10 + (cursor.Peek() - '0');
    cursor.Take();
    ++digits;
  }
  // "-05" is reported as a leading zero, "-0" has one digit and falls to the next test, and a
  // plain "0" passes both.
  if (leadingZero && digits > 1)
    return cursor.FailAt(line, column, name + Say(texts::kALeadingZero));
  if (leadingZero && negative)
    return cursor.FailAt(line, column, name + Say(texts::k0IsWritten0));
  // The sign must be applied before the range check, as the range is lopsided: -32768 fits and
  // 32768 does not.
  if (negative) value = -value;
  if (!FitsInteger(value))
    return cursor.FailAt(line, column,
                         name + Say(texts::kOutside) +
                             std::to_string(kIntegerLowest) +
                             ".." + std::to_string(kIntegerHighest));
  *number = static_cast<int32_t>(value);
  return true;
}

}  // namespace

bool ReadCanonicalInput(TextView file, DieCase* test, InputFault* fault) {
  CanonicalCursor cursor(file, fault);
  const char* oneBlank = Say(texts::kOneBlank);
  if (!ReadCell(cursor, Say(texts::kOfTheStartCell), &test->start) ||
      !cursor.ExpectByte(' ', oneBlank) ||
      !ReadCell(cursor, Say(texts::kOfTheEndCell), &test->end) ||
      !cursor.ExpectByte('\n', Say(texts::kTheFirstLinesEndLF)))
    return false;
  for (int32_t face = 1; face <= 6; ++face) {
    if (!ReadFaceNumber(cursor, face, &test->faceNumbers[face - 1])) return false;
    // No blank is asked for after the sixth number, where the line break must follow at once.
    if (face < 6 && !cursor.ExpectByte(' ', oneBlank)) return false;
  }
  if (!cursor.ExpectByte('\n', Say(texts::kTheSecondLinesEndLF)))
    return false;
  if (!cursor.AtEnd())
    return cursor.Fail(Say(texts::kTheEndOfTheFileAfter));
  return true;
}

bool ValidateCaseInput(TextView file, InputFault* fault) {
  DieCase test;
  if (!ReadCanonicalInput(file, &test, fault)) return false;
  DiePath path;
  // Any two cells a1..z9 are joined within the cell limit.
  if (SolveDiePath(test, &path) != SolveFound) {
    // Only the reason is set here, so line and column stay 0 provided the caller passed a fresh
    // fault.
    fault->reason = Say(texts::kThereIsNoPath);
    return false;
  }
  // Faces that fit can still add up to a length that does not: from a1 to b1 with every face 16384
  // it is 32768.
  if (!FitsInteger(path.length)) {
    fault->reason = Say(texts::kTheLeastLength) +
                    std::to_string(path.length) + Say(texts::kIsOutside) +
                    std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest) +
                    Say(texts::kTheCheckerReadsItNeither);
    return false;
  }
  return true;
}
