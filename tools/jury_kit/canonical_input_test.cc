/*
 * Pins down the strict input form: what is accepted, the exact place and wording of each refusal,
 * and the edges of the readable least length. The refusals and the lengths are tables of cases run
 * through one loop each, so a new case is a new row. The expected messages are Russian, so they
 * hold only while Say, called without a language, answers in Russian.
 */
#include "tools/jury_kit/canonical_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CanonicalInputTest, TakesTheFormGenWrites) {
  // The faces take in both ends of the 16-bit range, a zero, and a negative number inside the
  // range.
  const std::string file = "a1 z9\n-32768 0 7 32767 -5 10\n";
  DieCase test;
  InputFault fault;
  // ASSERT ends the test here on a refusal, since the values compared below would then be only
  // partly read.
  ASSERT_TRUE(ReadCanonicalInput(TextView(file.data(), file.size()), &test, &fault))
      << fault.reason;
  EXPECT_EQ(test.start, (BoardCell{1, 1}));
  EXPECT_EQ(test.end, (BoardCell{26, 9}));
  const int32_t faces[6] = {-32768, 0, 7, 32767, -5, 10};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(test.faceNumbers[i], faces[i]);
}

// A file that must be refused and the fault expected for it. The place is the byte that stopped
// the reader, or the number's first byte when its value or spelling is at fault.
struct BrokenCase {
  const char* label;
  std::string file;
  size_t line;
  size_t column;
  std::string reason;
};

TEST(CanonicalInputTest, RefusesEveryOtherFormAndSaysWhereAndWhy) {
  // In the lone minus case the sign at column 9 is taken, so the fault is the blank at column 10;
  // "04" is refused at column 7, where the number starts. The NUL case gives its length, 18 bytes
  // of text and the NUL, because a std::string made from the bare literal would stop before the
  // NUL and the file would be a correct one.
  const BrokenCase cases[] = {
      {"empty", "", 1, 1, "ожидалось: буква a–z начальной клетки, а стоит конец файла"},
      {"a blank first", " a1 b1\n1 2 3 4 5 6\n", 1, 1,
       "ожидалось: буква a–z начальной клетки, а стоит пробел"},
      {"digit zero", "a0 b1\n1 2 3 4 5 6\n", 1, 2,
       "ожидалось: цифра 1–9 начальной клетки, а стоит «0»"},
      {"capital letter", "a1 B1\n1 2 3 4 5 6\n", 1, 4,
       "ожидалось: буква a–z конечной клетки, а стоит «B»"},
      {"two blanks", "a1  b1\n1 2 3 4 5 6\n", 1, 4,
       "ожидалось: буква a–z конечной клетки, а стоит пробел"},
      {"a tab", "a1\tb1\n1 2 3 4 5 6\n", 1, 3, "ожидалось: один пробел, а стоит табуляция"},
      {"CR LF", "a1 b1\r\n1 2 3 4 5 6\n", 1, 6,
       "ожидалось: конец первой строки (LF), а стоит CR (строка кончается одним LF)"},
      {"all on one line", "a1 b1 1 2 3 4 5 6\n", 1, 6,
       "ожидалось: конец первой строки (LF), а стоит пробел"},
      {"a plus", "a1 b1\n1 +2 3 4 5 6\n", 2, 3,
       "ожидалось: число грани 2, цифра или «-», а стоит «+»"},
      {"hexadecimal", "a1 b1\n1 2 $A 4 5 6\n", 2, 5,
       "ожидалось: число грани 3, цифра или «-», а стоит «$»"},
      {"a leading zero", "a1 b1\n1 2 3 04 5 6\n", 2, 7, "число грани 4: ведущий ноль"},
      {"minus zero", "a1 b1\n1 2 3 4 -0 6\n", 2, 9, "число грани 5: -0 пишется как 0"},
      {"a lone minus", "a1 b1\n1 2 3 4 - 6\n", 2, 10,
       "ожидалось: число грани 5, его цифра, а стоит пробел"},
      {"beyond 16 bits", "a1 b1\n1 2 3 4 5 32768\n", 2, 11,
       "число грани 6: вне пределов -32768..32767"},
      {"far beyond", "a1 b1\n-99999999999999999999 2 3 4 5 6\n", 2, 1,
       "число грани 1: вне пределов -32768..32767"},
      // 2^64 + 10 and -(2^64 - 60): 10 and 60 once wrapped to 64 bits.
      {"wraps around to 10", "a1 b1\n18446744073709551626 2 3 4 5 6\n", 2, 1,
       "число грани 1: вне пределов -32768..32767"},
      {"wraps around to 60", "a1 b1\n1 2 3 4 5 -18446744073709551556\n", 2, 11,
       "число грани 6: вне пределов -32768..32767"},
      {"a letter after a number", "a1 b1\n1 2x 3 4 5 6\n", 2, 4,
       "ожидалось: один пробел, а стоит «x»"},
      {"five numbers", "a1 b1\n1 2 3 4 5\n", 2, 10,
       "ожидалось: один пробел, а стоит конец строки"},
      {"seven numbers", "a1 b1\n1 2 3 4 5 6 7\n", 2, 12,
       "ожидалось: конец второй строки (LF), а стоит пробел"},
      {"no final line break", "a1 b1\n1 2 3 4 5 6", 2, 12,
       "ожидалось: конец второй строки (LF), а стоит конец файла"},
      {"a blank line after", "a1 b1\n1 2 3 4 5 6\n\n", 3, 1,
       "ожидалось: конец файла после второй строки, а стоит конец строки"},
      {"byte 26 after", "a1 b1\n1 2 3 4 5 6\n\x1a", 3, 1,
       "ожидалось: конец файла после второй строки, а стоит байт 26 (для проверки на нём "
       "файл кончается)"},
      {"a NUL", std::string("a1 b1\n1 2 3 4 5 6\n\0", 19), 3, 1,
       "ожидалось: конец файла после второй строки, а стоит байт 0"},
  };
  for (const BrokenCase& c : cases) {
    // Adds the row's label to a failure message, as all the rows share the same lines of code.
    SCOPED_TRACE(c.label);
    DieCase test;
    // A new fault for each row keeps a place or reason left by the row before from satisfying the
    // checks.
    InputFault fault;
    EXPECT_FALSE(ReadCanonicalInput(TextView(c.file.data(), c.file.size()), &test, &fault));
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.reason, c.reason);
  }
}

// From a1 back to a1 with every face negative, more cells mean a smaller sum, so the best path is
// as long as the limit allows. A return takes an even number of rolls and so an odd number of
// cells, here 999: 999 * -32 = -31968 fits, 999 * -33 = -32967 does not. From a1 to b1 with large
// faces the two cells alone are best: 2 * 16383 = 32766 fits, and 2 * 16384 = 32768 is one too
// many.
TEST(CanonicalInputTest, ALeastLengthTheCheckerCannotReadMakesTheTestInvalid) {
  struct Case {
    std::string file;
    bool valid;
  };
  const Case cases[] = {
      {"a1 a1\n-32 -32 -32 -32 -32 -32\n", true},   // 999 cells: -31968
      {"a1 a1\n-33 -33 -33 -33 -33 -33\n", false},  // 999 cells: -32967
      {"a1 b1\n16383 16383 16383 16383 16383 16383\n", true},  // 32766
      {"a1 b1\n16384 16384 16384 16384 16384 16384\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    InputFault fault;
    EXPECT_EQ(ValidateCaseInput(TextView(c.file.data(), c.file.size()), &fault), c.valid);
    if (!c.valid) {
      EXPECT_EQ(fault.line, 0u);
      EXPECT_NE(fault.reason.find("наименьшая длина"), std::string::npos) << fault.reason;
    }
  }
}

}  // namespace
