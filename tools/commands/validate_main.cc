// diepath-validate [INPUT]
// Judges a test's input as an input validator of a problem package does:
// standard input unless a file is named; exit status 42 when the test is
// valid, 43 when it is not, with where and why on standard error.

#include <cstdio>
#include <string>

#include "framework/statuses.h"
#include "tools/jury_kit/canonical_input.h"
#include "tools/jury_kit/closed_pipes.h"
#include "tools/jury_kit/command_line.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/test_file.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

// The input-validator convention shares the output validator's statuses.
constexpr int kStatusValid = StatusesOf(ClassAccepted).kattis;
constexpr int kStatusInvalid = StatusesOf(ClassWrongAnswer).kattis;

const ToolSyntax kSyntax = {
    "diepath-validate", texts::kValidateArguments,
    texts::kValidatePurpose,
    0, 1};

}  // namespace

int main(int argc, char** argv) {
  SurviveClosedPipes();
  ParsedCommandLine parsed = ParseCommandLine(kSyntax, {}, argc, argv);
  int status = 0;
  if (!ProceedWith(kSyntax, parsed, &status)) return status;

  const bool named = !parsed.arguments.empty();
  const std::string name = named ? parsed.arguments[0] : "-";
  std::string file;
  // One that cannot be read, or is too large for any test, is no valid test.
  const BoundedRead reading = ReadTestFile(named ? name.c_str() : nullptr, &file);
  if (reading != BoundedReadWhole) {
    Complain(kSyntax.tool, name + TestFileFault(reading));
    return kStatusInvalid;
  }
  InputFault fault;
  if (ValidateCaseInput(TextView(file.data(), file.size()), &fault))
    return kStatusValid;
  std::string where = name + ":";
  if (fault.line > 0)
    where += std::to_string(fault.line) + ":" + std::to_string(fault.column) + ":";
  Complain(kSyntax.tool, where + " " + fault.reason);
  return kStatusInvalid;
}
