#ifndef TOOLS_TEST_INPUT_READER_H_
#define TOOLS_TEST_INPUT_READER_H_

#include <cstdint>
#include <string>

#include "framework/text.h"
#include "tools/die_test.h"

// A test's input file read as the checker reads it, but reporting a fault
// to the caller instead of ending the process, and refusing cells that are
// not on the checker's board (the checker trusts them).
enum InputOutcome : uint8_t {
  InputOk,
  InputEndsInCell,
  InputNotACell,
  InputNumberMissing,
  InputTokenTooLong,
  InputNotAnInteger,
  InputNumberTooLarge,
};

enum InputField : uint8_t {
  FieldStartCell,
  FieldEndCell,
  FieldFaceNumber,
};

struct InputReading {
  InputOutcome outcome = InputOk;
  // Where reading stopped; face is 1..6 for FieldFaceNumber.
  InputField field = FieldStartCell;
  int32_t face = 0;
};

// file: the whole file; it ends at its first byte 26, if any.
InputReading ReadTestInput(TextView file, DieTest* test);

// What went wrong, in code page 866, for a message to the jury.
std::string DescribeInputFault(const InputReading& reading);

#endif  // TOOLS_TEST_INPUT_READER_H_
