// How the workbench judges what a solution printed: a run that crashed or
// hit a limit keeps that verdict and is never checked; a run that ended
// well gets the checker's own verdict on its output, the same one the
// checker gives on the same files, and a reason of one line.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_case.h"
#include "fuzz/fuzz_rules.h"
#include "tools/solution_runs/solution_judgement.h"

namespace {

void Expect(bool holds, const char* what) {
  ExpectRule(holds, "fuzz_solution_output", what);
}

// What a run that did not end well with status 0 must be called.
SolutionVerdict VerdictOfItsEnd(SolutionEnd end) {
  switch (end) {
    case SolutionCpuLimit:
    case SolutionWallLimit:
      return VerdictTimeLimit;
    case SolutionMemoryLimit:
      return VerdictMemoryLimit;
    case SolutionOutputLimit:
      return VerdictOutputLimit;
    case SolutionExited:
    case SolutionSignalled:
    case SolutionNotStarted:
      break;
  }
  return VerdictRuntimeError;
}

// The checker's exit statuses, as its protocol gives them.
SolutionVerdict VerdictOfStatus(int status) {
  switch (status) {
    case 0: return VerdictOk;
    case 1: return VerdictWrongAnswer;
    case 2: return VerdictPresentationError;
    default: return VerdictCheckerFailure;
  }
}

}  // namespace

// The first byte says how the run ended (its low three bits) and, when it
// exited, whether with status 0 (bit 3 clear); the rest is a checker fuzz
// case (fuzz_case.h), whose output is what the solution printed. Its
// conditions but the missing input and answer are the memory platform's
// and do not apply here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const FuzzCase given = ReadFuzzCase(data + 1, size - 1);
  SolutionRun run;
  run.end = static_cast<SolutionEnd>(data[0] % 8 % 7);
  run.exitStatus = run.end == SolutionExited ? (data[0] & 8) != 0 : -1;
  run.signal = run.end == SolutionSignalled ? 9 : 0;
  run.startFailure = "no such program";
  run.output = given.fileBytes[1];
  CheckFiles files;
  files.names[0] = "input.txt";
  files.names[1] = "output.txt";
  files.names[2] = "answer.txt";
  for (int i : {0, 2})
    if (!given.missing[i]) files.contents[i] = given.fileBytes[i];

  const Judgement judgement = JudgeSolutionRun(run, SolutionLimits(), files, LanguageEnglish);
  Expect(IsOneLineMessage(judgement.reason), "the reason is one line");
  if (run.end != SolutionExited || run.exitStatus != 0) {
    Expect(!judgement.checked, "a run that did not end well is not checked");
    Expect(judgement.verdict == VerdictOfItsEnd(run.end), "a run keeps the verdict of its end");
    return 0;
  }
  Expect(judgement.checked, "a run that ended well is checked");
  FuzzCase check;
  for (int i = 0; i < FuzzCase::kFileCount; ++i) check.fileBytes[i] = given.fileBytes[i];
  check.missing[0] = given.missing[0];
  check.missing[2] = given.missing[2];
  platform::MemoryPlatform machine;
  const int status = RunFuzzCase(check, 3, machine);
  Expect(judgement.explained.verdict.exitStatus == status,
         "the output gets the checker's own verdict on the same files");
  Expect(judgement.verdict == VerdictOfStatus(status),
         "the solution's verdict is the checker's, by its class");
  Expect(judgement.explained.analysis.finding != FindingCheckersOwn,
         "the reason names the step of the check that gave the verdict");
  return 0;
}
