// The output-validator protocol of Kattis problem packages, which DOMjudge
// speaks too:
// diepath-check-kattis INPUT ANSWER FEEDBACK_DIR [ARG...] < OUTPUT.
// Accepted exits 42, a wrong answer or a presentation error 43; a checker
// failure exits 1, which both systems report as a judge error.

#include <cstring>

#include "framework/messages.h"
#include "framework/quit.h"
#include "framework/statuses.h"
#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

constexpr int kJudgeError = StatusesOf(ClassFailure).kattis;

const char* feedbackDirectory = nullptr;
// The validator flags after the feedback folder may ask for one: lang=en
// or lang=ru, the last one standing; Russian without.
Language language = LanguageRussian;

void ReadFlags() {
  for (int i = 3; i < ArgumentCount(); ++i) {
    const char* flag = Argument(i);
    if (std::strcmp(flag, "lang=en") == 0) language = LanguageEnglish;
    if (std::strcmp(flag, "lang=ru") == 0) language = LanguageRussian;
  }
}

// Standard error is all the judge has when a feedback file cannot be
// written. Apart, so that its message takes no stack on the way there.
[[gnu::noinline]] void ReportUnwritable(const char* name) {
  TextView folder = TextView::OfCString(feedbackDirectory);
  FixedString path(folder);
  if (folder.data[folder.length - 1] != '/') path.Append("/");
  path.Append(TextView::OfCString(name));
  Verdict verdict = FailureVerdict(Comment(messages::kCannotCreateResultFile, path));
  Utf8Message failure(Utf8Printable);
  failure.AppendVerdictLine(verdict.Text(language), verdict.comment.Text(language));
  WriteStandardError(failure.view());
}

bool WriteFeedback(const char* name, const Utf8Message& message) {
  if (WriteNewFile(feedbackDirectory, name, message.view())) return true;
  ReportUnwritable(name);
  return false;
}

// The verdict line and why, for the jury alone.
void PutJudgeMessage(const Verdict& verdict, TextView text, TextView comment,
                     Utf8Message* message) {
  message->AppendVerdictLine(text, comment);
  if (verdict.note.message != nullptr) {
    message->AppendCp866(verdict.note.Text(language)).Append("\n");
  }
}

int Report(const Verdict& verdict) {
  VerdictClass verdictClass = ClassOf(verdict.code);
  FixedString text = verdict.Text(language);
  FixedString comment = verdict.comment.Text(language);
  // One message at a time in one room, so that a report keeps to a few
  // pages of stack.
  Utf8Message message(Utf8Printable);
  PutJudgeMessage(verdict, text, comment, &message);
  // No feedback folder (a wrong command line): standard error is all there is.
  bool written = feedbackDirectory != nullptr &&
                 WriteFeedback("judgemessage.txt", message);
  if (written) {
    // A failure's comment names the jury's files or tells that the jury's
    // answer is wrong; the team sees only that the judge failed.
    message.Clear();
    message.AppendVerdictLine(
        text, verdictClass == ClassFailure ? TextView() : comment);
    written = WriteFeedback("teammessage.txt", message);
    if (!written) {
      message.Clear();
      PutJudgeMessage(verdict, text, comment, &message);
    }
  }
  if (!written) {
    WriteStandardError(message.view());
    return kJudgeError;
  }
  return StatusesOf(verdictClass).kattis;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv, "diepath-check-kattis");
  ReadFlags();
  // An empty folder name would put the feedback at the file system's root.
  if (ArgumentCount() < 3 || Argument(2)[0] == '\0') {
    EndWithUsage(
        "diepath-check-kattis <input file> <answer file> <feedback dir> "
        "[<argument>...] < <output file>",
        Report);
  }
  feedbackDirectory = Argument(2);
  // Without it the judge is broken; the contestant printed nothing wrong.
  if (!StandardInputOpen()) {
    EndWithFailure(Comment(messages::kCannotOpenFile,
                           TextView::OfCString(kStandardInput)),
                   Report);
  }
  RunFrontEnd(Argument(0), kStandardInput, Argument(1), Report);
}
