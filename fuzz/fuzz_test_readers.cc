// The jury tools' readers of a test: the one form the validator takes, the
// checker's own reading that solve uses, and the check of a test and its
// answer before a solution is judged on it. Whatever the bytes, the readers
// agree with each other and with the checker.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_case.h"
#include "fuzz/fuzz_rules.h"
#include "tools/jury_kit/canonical_input.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/input_reader.h"
#include "tools/jury_kit/jury_test_check.h"

namespace {

void Expect(bool holds, const char* what) { ExpectRule(holds, "fuzz_test_readers", what); }

bool SameTest(const DieCase& a, const DieCase& b) {
  for (int i = 0; i < 6; ++i)
    if (a.faceNumbers[i] != b.faceNumbers[i]) return false;
  return a.start.letter == b.start.letter && a.start.digit == b.start.digit &&
         a.end.letter == b.end.letter && a.end.digit == b.end.digit;
}

TextView ViewOf(const std::string& text) { return TextView(text.data(), text.size()); }

}  // namespace

// The input, then "~~~\n" and the answer; without it there is no answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  const size_t cut = whole.find("~~~\n");
  const std::string input(whole.substr(0, cut));
  std::optional<std::string> answer;
  if (cut != std::string_view::npos) answer = std::string(whole.substr(cut + 4));

  DieCase canonical;
  InputFault fault;
  const bool inForm = ReadCanonicalInput(ViewOf(input), &canonical, &fault);
  DieCase read;
  const InputReading reading = ReadCaseInput(ViewOf(input), &read);
  if (inForm) {
    Expect(reading.outcome == InputOk && SameTest(read, canonical),
           "the checker reads a test in the validator's form as the validator does");
    Expect(FormatCaseInput(canonical) == input,
           "a test in the validator's form is exactly what gen writes for it");
  } else {
    Expect(!fault.reason.empty() && IsOneLineMessage(fault.reason),
           "a refused form is said on one line");
    size_t lines = 1;
    for (char c : input) lines += c == '\n';
    Expect(fault.line <= lines && (fault.line == 0 || fault.column >= 1),
           "a refused form is placed within the file");
  }
  if (reading.outcome == InputOk) {
    DieCase again;
    InputFault none;
    Expect(ReadCanonicalInput(ViewOf(FormatCaseInput(read)), &again, &none) &&
               SameTest(again, read),
           "what the checker reads, gen writes in the validator's form");
  } else {
    Expect(IsOneLineMessage(DescribeInputFault(reading)), "a fault of the input is one line");
  }

  // A test trusted with a verdict: the solver's own path is accepted on it.
  const std::string why = JuryTestFault(ViewOf(input), answer);
  if (!why.empty()) {
    Expect(IsOneLineMessage(why), "an untrusted test is said on one line");
    return 0;
  }
  Expect(inForm && answer.has_value(), "a trusted test has the validator's form and an answer");
  DiePath path;
  Expect(SolveDiePath(canonical, &path) == SolveFound, "a trusted test has a path");
  FuzzCase check;
  check.fileBytes[0] = input;
  check.fileBytes[1] = FormatContestantOutput(path);
  check.fileBytes[2] = *answer;
  platform::MemoryPlatform machine;
  Expect(RunFuzzCase(check, 3, machine) == 0,
         "the checker accepts the solver's path on a trusted test");
  return 0;
}
