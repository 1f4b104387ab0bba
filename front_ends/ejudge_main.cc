// The checker convention of ejudge, one of Yandex.Contest's two too:
// diepath-check-ejudge INPUT OUTPUT CORRECT [IGNORED...]. Exits 0 accepted,
// 1 wrong answer, 2 presentation error, 6 check failed; the message goes to
// standard output. Extra arguments name no file: nothing is written.

#include "framework/statuses.h"
#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

// ejudge passes the problem's checker_locale so; Russian, as ever, without.
Language language = LanguageRussian;

int Report(const Verdict& verdict) {
  Utf8Message message(Utf8Printable);
  message.AppendVerdictLine(verdict.Text(language),
                            verdict.comment.Text(language));
  // Why, for the jury, who read the checker's output.
  if (verdict.note.message != nullptr) {
    message.AppendCp866(verdict.note.Text(language)).Append("\n");
  }
  WriteStandardOutput(message.view());
  return StatusesOf(ClassOf(verdict.code)).ejudge;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv, "diepath-check-ejudge");
  language = LanguageOfVariable("EJUDGE_LOCALE", LanguageRussian);
  if (ArgumentCount() < 3) {
    EndWithUsage(
        "diepath-check-ejudge <input file> <output file> <answer file> "
        "[<argument>...]",
        Report);
  }
  RunFrontEnd(Argument(0), Argument(1), Argument(2), Report);
}
