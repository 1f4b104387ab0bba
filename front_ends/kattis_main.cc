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
constexpr char kJudgeFile[] = "judgemessage.txt";
constexpr char kTeamFile[] = "teammessage.txt";

constexpr Message kUsage = {
    "Тестирующая программа должна вызываться со следующими параметрами: "
    "diepath-check-kattis <входной файл> <файл ответа> <папка отзывов> "
    "[<аргумент>...] < <выходной файл>"_ru,
    "The checker must be called with the following arguments: "
    "diepath-check-kattis <input file> <answer file> <feedback directory> "
    "[<argument>...] < <output file>"};

// No text: not given yet.
platform::FileName feedbackDirectory = nullptr;
// The validator flags after the feedback folder may ask for one, as
// lang=LOCALE (lang=en, lang=en_US, lang=ru_RU.UTF-8): the last one that
// names a language stands; Russian without.
Language language = LanguageRussian;

void ReadFlags() {
  constexpr char kLanguageFlag[] = "lang=";
  constexpr size_t kLanguageFlagLength = sizeof kLanguageFlag - 1;
  for (int i = 3; i < ArgumentCount(); ++i) {
    const char* flag = Argument(i).text;
    if (std::strncmp(flag, kLanguageFlag, kLanguageFlagLength) == 0) {
      language = LanguageOfLocale(flag + kLanguageFlagLength, language);
    }
  }
}

// The failure line of a feedback file that could not be written. Apart, so
// that its texts take no stack on the way there.
[[gnu::noinline]] void PutUnwritable(const char* name, Utf8Message* message) {
  TextView folder = TextView::OfCString(feedbackDirectory.text);
  FixedString path(folder);
  if (folder.data[folder.length - 1] != '/') path.Append("/");
  path.Append(TextView::OfCString(name));
  message->AppendVerdictLine(
      FailureVerdict(Comment(messages::kCannotCreateResultFile, path)), language);
}

// The verdict line and why, for the jury alone.
void PutJudgeMessage(const Verdict& verdict, Utf8Message* message) {
  message->AppendVerdictLine(verdict, language);
  if (verdict.note.message != nullptr) {
    message->AppendNote(verdict.note, language).Append("\n");
  }
}

int Report(const Verdict& verdict) {
  VerdictClass verdictClass = ClassOf(verdict.code);
  // One message at a time in one room, so that a report keeps to a few
  // pages of stack.
  Utf8Message message(Utf8Printable);
  // No feedback folder (a wrong command line): standard error is all there is.
  if (feedbackDirectory.text == nullptr) {
    PutJudgeMessage(verdict, &message);
    WriteStandardError(message.view());
    return kJudgeError;
  }
  const char* unwritable = kJudgeFile;
  PutJudgeMessage(verdict, &message);
  if (WriteNewFile(feedbackDirectory, kJudgeFile, message.view())) {
    // A failure's comment names the jury's files or tells that the jury's
    // answer is wrong; the team sees only that the judge failed.
    message.Clear();
    if (verdictClass == ClassFailure) {
      message.AppendVerdictText(verdict, language).Append("\n");
    } else {
      message.AppendVerdictLine(verdict, language);
    }
    if (WriteNewFile(feedbackDirectory, kTeamFile, message.view())) {
      return StatusesOf(verdictClass).kattis;
    }
    unwritable = kTeamFile;
  }
  // The judge error, then the verdict it would have been, for the judge.
  message.Clear();
  PutUnwritable(unwritable, &message);
  PutJudgeMessage(verdict, &message);
  // The judge's message already written must not tell of a verdict: it
  // says that the judge failed, or it goes.
  if (unwritable == kTeamFile &&
      !WriteNewFile(feedbackDirectory, kJudgeFile, message.view())) {
    RemoveWrittenFile(feedbackDirectory, kJudgeFile);
  }
  WriteStandardError(message.view());
  return kJudgeError;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv, "diepath-check-kattis");
  ReadFlags();
  // An empty folder name would put the feedback at the file system's root.
  if (ArgumentCount() < 3 || Argument(2).text[0] == '\0') {
    EndWithUsage(kUsage, Report);
  }
  feedbackDirectory = Argument(2);
  // Without it the judge is broken; the contestant printed nothing wrong.
  constexpr CheckFile output = CheckFile::StandardInput();
  if (!StandardInputOpen()) {
    EndWithFailure(Comment(messages::kCannotOpenFile,
                           TextView::OfCString(output.name.text)),
                   Report);
  }
  RunFrontEnd({CheckFile::Named(Argument(0)), output,
               CheckFile::Named(Argument(1))},
              Report);
}
