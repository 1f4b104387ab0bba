#ifndef FRAMEWORK_KEPT_VERDICT_H_
#define FRAMEWORK_KEPT_VERDICT_H_

#include "framework/quit.h"
#include "framework/statuses.h"
#include "framework/verdict.h"

// Keeps the verdict of a run inside another program; the status is the one
// the checker ends with when it writes no result file.
class KeptVerdict final : public VerdictReporter {
 public:
  int Report(const Verdict& verdict) override {
    kept = verdict;
    return CheckExitStatus(verdict.code, false);
  }
  Verdict kept;
};

#endif  // FRAMEWORK_KEPT_VERDICT_H_
