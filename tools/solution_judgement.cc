/*
 * Turns the way a run ended into a verdict with a reason in Russian. A run that was stopped,
 * killed or never started is settled from its own record, and so is a nonzero exit code. Only a
 * run that exited with 0 has its output handed to the checker, whose exit status then picks the
 * verdict.
 */
#include "tools/solution_judgement.h"

#include <cstring>

namespace {

std::string SignalName(int signal) {
  // The text may be overwritten by a later strsignal call, so it is copied into the result at
  // once.
  const char* name = strsignal(signal);
  return "сигнал " + std::to_string(signal) + (name != nullptr ? std::string(" (") + name + ")" : "");
}

std::string Over(int64_t used, int64_t limit, const char* unit) {
  return std::to_string(used) + " " + unit + " больше предела " + std::to_string(limit) + " " +
         unit;
}

// The shift rounds down: 268435456 bytes give 256, and a limit under one mebibyte reads as 0.
int64_t Mebibytes(int64_t bytes) { return bytes >> 20; }

}  // namespace

const char* VerdictName(SolutionVerdict verdict) {
  switch (verdict) {
    case VerdictOk: return "ok";
    case VerdictWrongAnswer: return "WA";
    case VerdictPresentationError: return "PE";
    case VerdictRuntimeError: return "RE";
    case VerdictTimeLimit: return "TLE";
    case VerdictMemoryLimit: return "MLE";
    case VerdictOutputLimit: return "OLE";
    case VerdictCheckerFailure: return "FAIL";
  }
  // Reached only by a value that is none of the enumerators above.
  return "?";
}

Judgement JudgeSolutionRun(const SolutionRun& run, const SolutionLimits& limits,
                           CheckFiles files) {
  Judgement judgement;
  switch (run.end) {
    case SolutionNotStarted:
      judgement.verdict = VerdictRuntimeError;
      judgement.reason = "не запустилось: " + run.startFailure;
      return judgement;
    case SolutionSignalled:
      judgement.verdict = VerdictRuntimeError;
      judgement.reason = "убито: " + SignalName(run.signal);
      return judgement;
    case SolutionCpuLimit:
      judgement.verdict = VerdictTimeLimit;
      judgement.reason = "время процессора: " + Over(run.cpuMilliseconds, limits.cpuMilliseconds, "мс");
      return judgement;
    case SolutionWallLimit:
      judgement.verdict = VerdictTimeLimit;
      judgement.reason = "шло дольше " + std::to_string(limits.wallMilliseconds) +
                         " мс по часам, убито";
      return judgement;
    case SolutionMemoryLimit:
      judgement.verdict = VerdictMemoryLimit;
      judgement.reason = "память больше предела " + std::to_string(Mebibytes(limits.memoryBytes)) +
                         " МиБ, убито";
      return judgement;
    case SolutionOutputLimit:
      judgement.verdict = VerdictOutputLimit;
      judgement.reason = "вывод больше предела " + std::to_string(Mebibytes(limits.outputBytes)) +
                         " МиБ, убито";
      return judgement;
    case SolutionExited:
      break;
  }
  if (run.exitStatus != 0) {
    judgement.verdict = VerdictRuntimeError;
    judgement.reason = "код выхода " + std::to_string(run.exitStatus);
    return judgement;
  }
  // Slot 1 must hold this run's output before ExplainVerdict reads files; whatever the caller put
  // there is replaced.
  files.contents[1] = run.output;
  judgement.checked = true;
  judgement.explained = ExplainVerdict(files);
  judgement.reason = OneLineReason(judgement.explained);
  // Statuses 0, 1 and 2 are findings about the solution; whatever else counts as a failure of the
  // checker, so the solution is not blamed for it.
  switch (judgement.explained.verdict.exitStatus) {
    case 0: judgement.verdict = VerdictOk; break;
    case 1: judgement.verdict = VerdictWrongAnswer; break;
    case 2: judgement.verdict = VerdictPresentationError; break;
    default: judgement.verdict = VerdictCheckerFailure; break;
  }
  return judgement;
}
