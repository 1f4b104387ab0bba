#ifndef FRAMEWORK_STATUSES_H_
#define FRAMEWORK_STATUSES_H_

#include <cstdint>

#include "framework/result_code.h"

// The one table of what a verdict is called where it leaves the checker:
// the native exit status and each judging system's. Nothing else spells
// these numbers.

enum VerdictClass : uint8_t {
  ClassAccepted,
  ClassWrongAnswer,
  ClassPresentationError,
  ClassFailure,
  // Worth points; the die check never gives one, so the front-ends, which
  // cannot score it, report it as a failure.
  ClassPartial,
};

constexpr VerdictClass ClassOf(ResultCode code) {
  switch (static_cast<int8_t>(code)) {
    case ResultOk: return ClassAccepted;
    case ResultWrongAnswer: return ClassWrongAnswer;
    case ResultPresentationError: return ClassPresentationError;
    case 3:
    case 4:
    case ResultFail: return ClassFailure;
    default: return ClassPartial;
  }
}

struct ProtocolStatuses {
  // The native checker without a result file; a partial answer exits with
  // its code's byte instead.
  int check;
  // The output-validator protocol of Kattis and DOMjudge; its 42 and 43 are
  // also the input validator's valid and invalid.
  int kattis;
  int ejudge;
  // CMS: the exit status, and the outcome on standard output; none for a
  // failure, which fails the evaluation.
  int cms;
  const char* cmsOutcome;
  // testlib's checker protocol: the exit status, and the outcome its -appes
  // result file names.
  int testlib;
  const char* testlibOutcome;
};

inline constexpr ProtocolStatuses kStatuses[] = {
    /* ClassAccepted */ {0, 42, 0, 0, "1.0", 0, "accepted"},
    /* ClassWrongAnswer */ {1, 43, 1, 0, "0.0", 1, "wrong-answer"},
    /* ClassPresentationError */ {2, 43, 2, 0, "0.0", 2, "presentation-error"},
    /* ClassFailure */ {5, 1, 6, 1, nullptr, 3, "fail"},
    /* ClassPartial */ {-1, 1, 6, 1, nullptr, 3, "fail"},
};

// The native checker's status when it wrote the result file: the verdict
// is read from the file.
inline constexpr int kStatusResultFileWritten = 0;

constexpr const ProtocolStatuses& StatusesOf(VerdictClass verdictClass) {
  return kStatuses[verdictClass];
}

// The native checker's exit status for the code Quit ends with.
constexpr int CheckExitStatus(ResultCode code, bool resultFileWritten) {
  VerdictClass verdictClass = ClassOf(code);
  if (verdictClass == ClassFailure) return StatusesOf(ClassFailure).check;
  if (resultFileWritten) return kStatusResultFileWritten;
  if (verdictClass == ClassPartial) return static_cast<uint8_t>(code);
  return StatusesOf(verdictClass).check;
}

#endif  // FRAMEWORK_STATUSES_H_
