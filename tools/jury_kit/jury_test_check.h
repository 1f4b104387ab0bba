#ifndef TOOLS_JURY_KIT_JURY_TEST_CHECK_H_
#define TOOLS_JURY_KIT_JURY_TEST_CHECK_H_

#include <optional>
#include <string>

#include "framework/text.h"

// A jury's test is trusted with a solution's verdict only once it holds: the
// input in the one form the validator accepts, and the answer's length the
// least one the exact solver finds. A test that fails either would blame
// the solution for the jury's mistake.

// Why the test cannot be trusted, in UTF-8, in the user's language; empty
// when it can. answer: none when there is no answer file to read.
std::string JuryTestFault(TextView input, const std::optional<std::string>& answer);

#endif  // TOOLS_JURY_KIT_JURY_TEST_CHECK_H_
