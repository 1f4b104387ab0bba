#include "tools/solution_runs/solution_judgement.h"

#include <cstring>

#include "framework/statuses.h"
#include "tools/jury_kit/user_language.h"

namespace {

std::string SignalName(int signal, Language language) {
  const char* name = strsignal(signal);
  return Say(language, "сигнал ", "signal ") + std::to_string(signal) +
         (name != nullptr ? std::string(" (") + name + ")" : "");
}

// "CPU time 2013 ms, limit 2000 ms".
std::string AgainstLimit(const char* what, int64_t used, int64_t limit, const char* unit,
                         Language language) {
  return std::string(what) + " " + std::to_string(used) + " " + unit +
         Say(language, ", предел ", ", limit ") + std::to_string(limit) + " " + unit;
}

int64_t Mebibytes(int64_t bytes) { return bytes >> 20; }

// A peak just past the limit never reads as the limit itself.
int64_t MebibytesUp(int64_t bytes) { return (bytes + (int64_t{1} << 20) - 1) >> 20; }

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
  return "?";
}

Judgement JudgeSolutionRun(const SolutionRun& run, const SolutionLimits& limits,
                           CheckFiles files, Language language) {
  const char* mebibytes = Say(language, " МиБ, убито", " MiB, killed");
  Judgement judgement;
  switch (run.end) {
    case SolutionNotStarted:
      judgement.verdict = VerdictRuntimeError;
      judgement.reason = Say(language, "не запустилось: ", "did not start: ") + run.startFailure;
      return judgement;
    case SolutionSignalled:
      judgement.verdict = VerdictRuntimeError;
      judgement.reason = Say(language, "убито: ", "killed: ") + SignalName(run.signal, language);
      return judgement;
    case SolutionCpuLimit:
      judgement.verdict = VerdictTimeLimit;
      judgement.reason = AgainstLimit(Say(language, "время процессора", "CPU time"),
                                      run.cpuMilliseconds,
                                      limits.cpuMilliseconds, Say(language, "мс", "ms"),
                                      language);
      return judgement;
    case SolutionWallLimit:
      judgement.verdict = VerdictTimeLimit;
      judgement.reason = AgainstLimit(Say(language, "время по часам", "wall time"),
                                      run.wallMilliseconds,
                                      limits.wallMilliseconds, Say(language, "мс", "ms"),
                                      language) +
                         Say(language, ", убито", ", killed");
      return judgement;
    case SolutionMemoryLimit:
      judgement.verdict = VerdictMemoryLimit;
      judgement.reason =
          AgainstLimit(Say(language, "память", "memory"),
                       MebibytesUp(run.peakMemoryBytes),
                       Mebibytes(limits.memoryBytes), Say(language, "МиБ", "MiB"), language) +
          Say(language, ", убито", ", killed");
      return judgement;
    case SolutionOutputLimit:
      judgement.verdict = VerdictOutputLimit;
      judgement.reason = Say(language, "вывод больше предела ", "output over the limit of ") +
                         std::to_string(Mebibytes(limits.outputBytes)) + mebibytes;
      return judgement;
    case SolutionExited:
      break;
  }
  if (run.exitStatus != 0) {
    judgement.verdict = VerdictRuntimeError;
    judgement.reason = Say(language, "код выхода ", "exit status ") + std::to_string(run.exitStatus);
    return judgement;
  }
  files.contents[1] = run.output;
  judgement.checked = true;
  judgement.explained = ExplainVerdict(files, language);
  judgement.reason = OneLineReason(judgement.explained);
  switch (ClassOf(judgement.explained.verdict.verdict.code)) {
    case ClassAccepted: judgement.verdict = VerdictOk; break;
    case ClassWrongAnswer: judgement.verdict = VerdictWrongAnswer; break;
    case ClassPresentationError: judgement.verdict = VerdictPresentationError; break;
    case ClassFailure:
    case ClassPartial: judgement.verdict = VerdictCheckerFailure; break;
  }
  return judgement;
}
