// The checker protocol of CMS: diepath-check-cms INPUT CORRECT_OUTPUT
// CONTESTANT_OUTPUT. The outcome is standard output's first line, the
// message standard error's; every verdict of the contestant exits 0, and a
// checker failure exits 1, so that CMS fails the evaluation instead of
// scoring it.

#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

int Report(const Verdict& verdict) {
  Utf8Message message(Utf8CmsSafe);
  message.AppendVerdictLine(verdict.text, verdict.comment);
  if (verdict.kind == VerdictFailure) {
    WriteStandardError(message.view());
    return 1;
  }
  WriteStandardOutput(verdict.kind == VerdictAccepted ? TextView("1.0\n")
                                                      : TextView("0.0\n"));
  message.Append("ADMIN_MESSAGE: ").AppendCp866(verdict.text).Append("\n");
  WriteStandardError(message.view());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv);
  if (ArgumentCount() != 3) {
    EndWithUsage(
        "diepath-check-cms <input file> <answer file> <output file>", Report);
  }
  RunFrontEnd(Argument(0), Argument(2), Argument(1), Report);
}
