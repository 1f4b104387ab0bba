/*
 * Turns one run of a solution into a verdict and a reason in the chosen language. A run that did
 * not end by exiting is judged by how it ended, and a non-zero exit status is a runtime error;
 * neither has its output examined. Only a run that exited with status 0 has its output put among
 * the check files and explained, and the class of the verdict found there decides. checked is set
 * on that last path alone.
 */
#include "tools/solution_runs/solution_judgement.h"

#include <cstring>

#include "framework/statuses.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

// The number always appears, and the description follows in brackets only when strsignal has one.
std::string SignalName(int signal, Language language) {
  const char* name = strsignal(signal);
  return Say(language, texts::kSignal) + std::to_string(signal) +
         (name != nullptr ? std::string(" (") + name + ")" : "");
}

// "CPU time 2013 ms, limit 2000 ms".
std::string AgainstLimit(const char* what, int64_t used, int64_t limit, const char* unit,
                         Language language) {
  // Both amounts must already be in the given unit, since nothing is converted here. The text for
  // the limit brings its own separators, as no space is added around it.
  return std::string(what) + " " + std::to_string(used) + " " + unit +
         Say(language, texts::kLimit) + std::to_string(limit) + " " + unit;
}

// Rounds down, which is exact for a limit of whole mebibytes: 268435456 bytes read as 256.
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
  // Reached only by a value outside the cases above. With no default in the switch, compilers can
  // warn when a new verdict is not listed.
  return "?";
}

Judgement JudgeSolutionRun(const SolutionRun& run, const SolutionLimits& limits,
                           CheckFiles files, Language language) {
  const char* mebibytes = Say(language, texts::kMiBKilled);
  Judgement judgement;
  switch (run.end) {
    case SolutionNotStarted:
      judgement.verdict = VerdictRuntimeError;
      judgement.reason = Say(language, texts::kSolutionDidNotStart) + run.startFailure;
      return judgement;
    case SolutionSignalled:
      judgement.verdict = VerdictRuntimeError;
      judgement.reason = Say(language, texts::kKilledColon) + SignalName(run.signal, language);
      return judgement;
    case SolutionCpuLimit:
      judgement.verdict = VerdictTimeLimit;
      judgement.reason = AgainstLimit(Say(language, texts::kCPUTime),
                                      run.cpuMilliseconds,
                                      limits.cpuMilliseconds, Say(language, texts::kMilliseconds),
                                      language);
      return judgement;
    case SolutionWallLimit:
      // The same verdict as for CPU time, so the reason is what tells them apart: a program that
      // sleeps may use almost no CPU time and still end here.
      judgement.verdict = VerdictTimeLimit;
      judgement.reason = AgainstLimit(Say(language, texts::kWallTime),
                                      run.wallMilliseconds,
                                      limits.wallMilliseconds, Say(language, texts::kMilliseconds),
                                      language) +
                         Say(language, texts::kCommaKilled);
      return judgement;
    case SolutionMemoryLimit:
      judgement.verdict = VerdictMemoryLimit;
      // With a limit of 256 MiB, a peak one byte over reads as 257 against 256, where rounding
      // both down would show 256 twice.
      judgement.reason =
          AgainstLimit(Say(language, texts::kMemory),
                       MebibytesUp(run.peakMemoryBytes),
                       Mebibytes(limits.memoryBytes), Say(language, texts::kMiB), language) +
          Say(language, texts::kCommaKilled);
      return judgement;
    case SolutionOutputLimit:
      judgement.verdict = VerdictOutputLimit;
      // Only the limit is named, because the output kept in the run is cut at that limit and its
      // size would not tell how much was written.
      judgement.reason = Say(language, texts::kOutputOverTheLimitOf) +
                         std::to_string(Mebibytes(limits.outputBytes)) + mebibytes;
      return judgement;
    case SolutionExited:
      break;
  }
  // Tested before the output, so a program that prints a right answer and then returns 3 is still
  // a runtime error.
  if (run.exitStatus != 0) {
    judgement.verdict = VerdictRuntimeError;
    judgement.reason = Say(language, texts::kExitStatus) + std::to_string(run.exitStatus);
    return judgement;
  }
  // Slot 1 takes the solution's output, and must be filled before ExplainVerdict reads the files.
  // They were passed by value, so this is done on the function's own object.
  files.contents[1] = run.output;
  judgement.checked = true;
  judgement.explained = ExplainVerdict(files, language);
  judgement.reason = OneLineReason(judgement.explained);
  switch (ClassOf(judgement.explained.verdict.verdict.code)) {
    case ClassAccepted: judgement.verdict = VerdictOk; break;
    case ClassWrongAnswer: judgement.verdict = VerdictWrongAnswer; break;
    case ClassPresentationError: judgement.verdict = VerdictPresentationError; break;
    // No solution verdict stands for partial credit, so a partial result is reported as a checker
    // failure rather than passed off as accepted or wrong.
    case ClassFailure:
    case ClassPartial: judgement.verdict = VerdictCheckerFailure; break;
  }
  return judgement;
}
