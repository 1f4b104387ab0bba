#ifndef FRAMEWORK_QUIT_H_
#define FRAMEWORK_QUIT_H_

#include "framework/result_code.h"
#include "framework/verdict.h"

// Decides the verdict, reports it on the console or in the result file (or
// hands it to the installed reporter), closes the streams and ends the
// process. Never returns; may be re-entered from the test for extra output,
// and the inner call then makes the whole report.
// The note, if any, tells the jury why, beside the comment.
[[noreturn]] void Quit(ResultCode code, const Comment& comment,
                       const JuryNote& note = JuryNote());

// A judging system's protocol in place of the native console and result
// file.
class VerdictReporter {
 public:
  // Makes the verdict known; returns the exit status.
  virtual int Report(const Verdict& verdict) = 0;

 protected:
  // Never deleted through the interface, so no virtual destructor.
  ~VerdictReporter() = default;
};

// Null, the default, reports natively.
void InstallVerdictReporter(VerdictReporter* reporter);

// The verdict of a failure with this comment, as Quit decides one; for a
// front-end's failure found before the checker runs.
Verdict FailureVerdict(const Comment& comment);

#endif  // FRAMEWORK_QUIT_H_
