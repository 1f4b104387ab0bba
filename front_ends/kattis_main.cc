// The output-validator protocol of Kattis problem packages, which DOMjudge
// speaks too:
// diepath-check-kattis INPUT ANSWER FEEDBACK_DIR [ARG...] < OUTPUT.
// Accepted exits 42, a wrong answer or a presentation error 43; a checker
// failure exits 1, which both systems report as a judge error.

#include <cstring>

#include "framework/messages.h"
#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

constexpr int kAccepted = 42;
constexpr int kRejected = 43;
constexpr int kJudgeError = 1;

const char* feedbackDirectory = nullptr;

// FEEDBACK_DIR/name, with or without a '/' at the directory's end;
// separatedName is the name after its '/'.
bool WriteFeedback(const char* separatedName, const Utf8Message& message) {
  size_t directoryLength = std::strlen(feedbackDirectory);
  const char* name = feedbackDirectory[directoryLength - 1] == '/'
                         ? separatedName + 1
                         : separatedName;
  if (WriteNewFile(feedbackDirectory, name, message.view())) return true;
  Utf8Message failure(Utf8Printable);
  failure.AppendVerdictLine(messages::kFailure,
                            FixedString(messages::kCannotCreateResultFile)
                                .Append(TextView(feedbackDirectory, directoryLength))
                                .Append(TextView::OfCString(name)));
  WriteStandardError(failure.view());
  return false;
}

int Report(const Verdict& verdict) {
  Utf8Message judge(Utf8Printable);
  judge.AppendVerdictLine(verdict.text, verdict.comment);
  // A failure's comment names the jury's files or tells that the jury's
  // answer is wrong; the team sees only that the judge failed.
  Utf8Message team(Utf8Printable);
  team.AppendVerdictLine(verdict.text, verdict.kind == VerdictFailure
                                           ? TextView()
                                           : verdict.comment);
  // No feedback folder (a wrong command line): standard error is all there is.
  if (feedbackDirectory == nullptr) {
    WriteStandardError(judge.view());
    return kJudgeError;
  }
  if (!WriteFeedback("/judgemessage.txt", judge) ||
      !WriteFeedback("/teammessage.txt", team)) {
    WriteStandardError(judge.view());
    return kJudgeError;
  }
  switch (verdict.kind) {
    case VerdictAccepted:
      return kAccepted;
    case VerdictWrongAnswer:
    case VerdictPresentationError:
      return kRejected;
    case VerdictFailure:
      break;
  }
  return kJudgeError;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv);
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
    EndWithFailure(FixedString(messages::kCannotOpenFile)
                       .Append(TextView::OfCString(kStandardInput)),
                   Report);
  }
  RunFrontEnd(Argument(0), kStandardInput, Argument(1), Report);
}
