#ifndef TOOLS_JURY_KIT_CANONICAL_INPUT_H_
#define TOOLS_JURY_KIT_CANONICAL_INPUT_H_

#include <cstddef>
#include <string>

#include "framework/text.h"
#include "tools/jury_kit/die_case.h"

// The one form of a test's input that diepath-gen writes and
// diepath-validate accepts:
// the two cells and a blank on the first line ("a1 c3"), the six face
// numbers in plain decimal (no "+", no leading zero, no "-0") separated by
// single blanks on the second, each line ended by one LF, nothing else.
// The checker reads more forms than this; a jury's tests need only one.

struct InputFault {
  // Where the fault lies, both from 1; line 0 when it is the whole test's.
  size_t line = 0;
  size_t column = 0;
  std::string reason;  // UTF-8
};

// True when the file is in that form; *test then holds what it says.
bool ReadCanonicalInput(TextView file, DieCase* test, InputFault* fault);

// All that a valid test needs: the form above, and a least length that the
// checker can read (-32768..32767) in the jury's answer and the contestant's
// output.
bool ValidateCaseInput(TextView file, InputFault* fault);

#endif  // TOOLS_JURY_KIT_CANONICAL_INPUT_H_
