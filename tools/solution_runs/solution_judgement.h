#ifndef TOOLS_SOLUTION_RUNS_SOLUTION_JUDGEMENT_H_
#define TOOLS_SOLUTION_RUNS_SOLUTION_JUDGEMENT_H_

#include <cstdint>
#include <string>

#include "tools/solution_runs/solution_process.h"
#include "tools/explanation/verdict_report.h"

// A solution's verdict on one test, as a judging system gives it: the run's
// own end first (a crash, a limit), then the checker's verdict on what it
// printed, decided by the checker itself in this process.
enum class [[nodiscard]] SolutionVerdict : uint8_t {
  VerdictOk,
  VerdictWrongAnswer,
  VerdictPresentationError,
  VerdictRuntimeError,
  VerdictTimeLimit,
  VerdictMemoryLimit,
  VerdictOutputLimit,
  // The checker failed: the test or its answer is at fault, not the
  // solution.
  VerdictCheckerFailure,
};
using enum SolutionVerdict;
inline constexpr int kSolutionVerdictCount = 8;

// "ok", "WA", "PE", "RE", "TLE", "MLE", "OLE", "FAIL".
const char* VerdictName(SolutionVerdict verdict);

struct Judgement {
  SolutionVerdict verdict = VerdictCheckerFailure;
  std::string reason;      // one line, UTF-8
  bool checked = false;    // then explained holds the checker's verdict
  ExplainedVerdict explained;
};

// files holds the test and the answer; its output is filled from the run.
// The reason and the checker's report come in the language.
Judgement JudgeSolutionRun(const SolutionRun& run, const SolutionLimits& limits,
                           CheckFiles files, Language language);

#endif  // TOOLS_SOLUTION_RUNS_SOLUTION_JUDGEMENT_H_
