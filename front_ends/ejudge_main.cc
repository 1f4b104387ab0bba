// The checker convention of ejudge, one of Yandex.Contest's two too:
// diepath-check-ejudge INPUT OUTPUT CORRECT [IGNORED...]. Exits 0 accepted,
// 1 wrong answer, 2 presentation error, 6 check failed; the message goes to
// standard output. Extra arguments name no file: nothing is written.

#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

int Report(const Verdict& verdict) {
  Utf8Message message(Utf8Printable);
  message.AppendVerdictLine(verdict.text, verdict.comment);
  WriteStandardOutput(message.view());
  switch (verdict.kind) {
    case VerdictAccepted:
      return 0;
    case VerdictWrongAnswer:
      return 1;
    case VerdictPresentationError:
      return 2;
    case VerdictFailure:
      break;
  }
  return 6;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv);
  if (ArgumentCount() < 3) {
    EndWithUsage(
        "diepath-check-ejudge <input file> <output file> <answer file> "
        "[<argument>...]",
        Report);
  }
  RunFrontEnd(Argument(0), Argument(1), Argument(2), Report);
}
