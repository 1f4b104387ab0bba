#ifndef TOOLS_JURY_KIT_INPUT_READER_H_
#define TOOLS_JURY_KIT_INPUT_READER_H_

#include <cstdint>
#include <string>

#include "framework/text.h"
#include "tools/jury_kit/die_case.h"

// A test's input file read as the checker reads it, but reporting a fault
// to the caller instead of ending the process, and refusing cells that are
// not a1..z9 (the checker trusts them, and no path could reach them).
enum class [[nodiscard]] InputOutcome : uint8_t {
  InputOk,
  InputEndsInCell,
  InputNotACell,
  InputNumberMissing,
  InputTokenTooLong,
  InputNotAnInteger,
  InputNumberTooLarge,
};
using enum InputOutcome;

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
InputReading ReadCaseInput(TextView file, DieCase* test);

// What went wrong, in UTF-8, for a message to the jury.
std::string DescribeInputFault(const InputReading& reading);

#endif  // TOOLS_JURY_KIT_INPUT_READER_H_
