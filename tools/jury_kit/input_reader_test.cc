/*
 * Feeds whole input files, given as strings, to ReadCaseInput. One table holds files that must be
 * read and the values expected from them; the other holds files with a fault, with the outcome,
 * field and face that must be reported. Several rows stand in pairs on either side of a limit.
 */
#include "tools/jury_kit/input_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReadableCase {
  const char* label;
  std::string file;
  BoardCell start;
  BoardCell end;
  int32_t faceNumbers[6];
};

TEST(InputReaderTest, ReadsWhatTheCheckerReads) {
  // The end cell takes exactly two characters, so "c35" is c3 and then the number 5. A $ starts a
  // hexadecimal number taken as 32 bits with a sign: $FFFFFFFF is -1 and $FFFF8000 is -32768,
  // while -$10 is -16. The last row has 254 zeros and a 7, the longest token accepted.
  const ReadableCase cases[] = {
      {"plain", "a1 c3\n10 20 30 40 50 60\n", {1, 1}, {3, 3}, {10, 20, 30, 40, 50, 60}},
      {"no blank between the cells", "z9a1 1 2 3 4 5 6", {26, 9}, {1, 1}, {1, 2, 3, 4, 5, 6}},
      {"any blanks, and a number right after the end cell",
       "b2\r\n\t c3$A\t-$10\r\n+7 -0 $FFFFFFFF $FFFF8000", {2, 2}, {3, 3},
       {10, -16, 7, 0, -1, -32768}},
      {"the end cell's digit is not part of the number", "a1 c35 6 7 8 9 10",
       {1, 1}, {3, 3}, {5, 6, 7, 8, 9, 10}},
      {"limits of the 16-bit range", "a1 a1 32767 -32768 0 0 0 0", {1, 1}, {1, 1},
       {32767, -32768, 0, 0, 0, 0}},
      {"whatever follows the sixth number is not read",
       "a1 b1 1 2 3 4 5 6 seven\x1a", {1, 1}, {2, 1}, {1, 2, 3, 4, 5, 6}},
      {"a token of 255 characters", "a1 b1 " + std::string(254, '0') + "7 1 1 1 1 1",
       {1, 1}, {2, 1}, {7, 1, 1, 1, 1, 1}},
  };
  for (const ReadableCase& c : cases) {
    SCOPED_TRACE(c.label);
    DieCase test;
    InputReading reading = ReadCaseInput(TextView(c.file.data(), c.file.size()), &test);
    // A failed reading leaves the values below without meaning, so the test stops here, with the
    // fault described.
    ASSERT_EQ(reading.outcome, InputOk) << DescribeInputFault(reading);
    EXPECT_EQ(test.start, c.start);
    EXPECT_EQ(test.end, c.end);
    for (int32_t face = 1; face <= 6; ++face)
      EXPECT_EQ(test.faceNumbers[face - 1], c.faceNumbers[face - 1]) << "face " << face;
  }
}

struct FaultCase {
  const char* label;
  std::string file;
  InputOutcome outcome;
  InputField field;
  // Stays 0 for faults in a cell; otherwise the number, from 1, at which reading stopped.
  int32_t face;
};

TEST(InputReaderTest, ReportsTheFirstFaultAndWhereItIs) {
  // The 16-bit range is checked apart from the 32-bit one: 32768 is an integer that is too large,
  // but 2147483648, which is 2^31, counts as no integer. $FFFF is 65535, not -1, and so is too
  // large. In the last row 255 zeros and a 7 make 256 characters, one more than a token may have.
  const FaultCase cases[] = {
      {"empty file", "", InputEndsInCell, FieldStartCell, 0},
      {"half a start cell", "a", InputEndsInCell, FieldStartCell, 0},
      {"no end cell", "a1 \r\n", InputEndsInCell, FieldEndCell, 0},
      {"half an end cell", "a1 b", InputEndsInCell, FieldEndCell, 0},
      {"a blank before the start cell", " a1 b1 1 2 3 4 5 6", InputNotACell, FieldStartCell, 0},
      {"digit zero", "a0 b1 1 2 3 4 5 6", InputNotACell, FieldStartCell, 0},
      {"capital letter", "a1 B1 1 2 3 4 5 6", InputNotACell, FieldEndCell, 0},
      {"two letters", "a1 bb 1 2 3 4 5 6", InputNotACell, FieldEndCell, 0},
      {"five numbers", "a1 b1 1 2 3 4 5\n", InputNumberMissing, FieldFaceNumber, 6},
      {"byte 26 ends the file", "a1 b1 1 2 3\x1a 4 5 6", InputNumberMissing, FieldFaceNumber, 4},
      {"a letter after the digits", "a1 b1 1 2 3 4 5 6x", InputNotAnInteger, FieldFaceNumber, 6},
      {"a decimal point", "a1 b1 1.0 2 3 4 5 6", InputNotAnInteger, FieldFaceNumber, 1},
      {"a lone sign", "a1 b1 1 - 3 4 5 6", InputNotAnInteger, FieldFaceNumber, 2},
      {"beyond 32 bits", "a1 b1 1 2 2147483648 4 5 6", InputNotAnInteger, FieldFaceNumber, 3},
      {"beyond 16 bits", "a1 b1 1 2 3 32768 5 6", InputNumberTooLarge, FieldFaceNumber, 4},
      {"below 16 bits", "a1 b1 1 2 3 4 -32769 6", InputNumberTooLarge, FieldFaceNumber, 5},
      {"hexadecimal beyond 16 bits", "a1 b1 $FFFF 2 3 4 5 6", InputNumberTooLarge, FieldFaceNumber, 1},
      {"a token of 256 characters", "a1 b1 " + std::string(255, '0') + "7 1 1 1 1 1",
       InputTokenTooLong, FieldFaceNumber, 1},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.label);
    DieCase test;
    InputReading reading = ReadCaseInput(TextView(c.file.data(), c.file.size()), &test);
    // All three are compared even if one differs, so a failure shows both what was reported and
    // where.
    EXPECT_EQ(reading.outcome, c.outcome);
    EXPECT_EQ(reading.field, c.field);
    EXPECT_EQ(reading.face, c.face);
  }
}

}  // namespace
