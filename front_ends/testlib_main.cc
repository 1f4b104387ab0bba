// testlib's checker protocol, which Polygon, Codeforces, PCMS2 and
// ejudge's and Yandex.Contest's testlib modes speak:
// diepath-check-testlib INPUT OUTPUT ANSWER [RESULT [-appes]], with
// --testset X and --group Y accepted and ignored wherever they stand.
// Exits 0 accepted, 1 wrong answer, 2 presentation error, 3 failure. With
// RESULT the message goes into that file, and the console stays silent.

#include <cstring>

#include "framework/messages.h"
#include "framework/quit.h"
#include "framework/statuses.h"
#include "front_ends/front_end.h"
#include "front_ends/testlib_result.h"
#include "front_ends/utf8_message.h"

namespace {

// testlib's judging systems pass the checker nothing but files, so the
// language is the build's (CHECK_TESTLIB_LANGUAGE).
constexpr Language language =
    CHECK_TESTLIB_ENGLISH ? LanguageEnglish : LanguageRussian;

constexpr Message kUsage = {
    "Тестирующая программа должна вызываться со следующими параметрами: "
    "diepath-check-testlib [--testset <набор тестов>] [--group <группа>] "
    "<входной файл> <выходной файл> <файл ответа> "
    "[<файл результата> [-appes]]"_ru,
    "The checker must be called with the following arguments: "
    "diepath-check-testlib [--testset <test set>] [--group <group>] "
    "<input file> <output file> <answer file> [<result file> [-appes]]"};

// No text: the console reports.
platform::FileName resultFile = nullptr;
TestlibResultForm resultForm = TestlibMessageOnly;
// Off the stack, which a judge may keep small.
constinit TestlibResult result;

// What testlib puts before the message on the console.
const char* ConsoleWord(VerdictClass verdictClass) {
  switch (verdictClass) {
    case ClassAccepted: return "ok ";
    case ClassWrongAnswer: return "wrong answer ";
    case ClassPresentationError: return "wrong output format ";
    default: return "FAIL ";
  }
}

// Each report apart, so that only the one made takes stack; a judge may
// give the checker little.
[[gnu::noinline]] void ShowOnConsole(const Verdict& verdict) {
  // Off the stack as well: a judge's 16 KiB must hold the whole check.
  static Utf8Message message(Utf8Printable);
  message.Clear();
  message.Append(TextView::OfCString(ConsoleWord(ClassOf(verdict.code))))
      .AppendVerdictLine(verdict, language);
  WriteStandardError(message.view());
}

[[gnu::noinline]] bool WriteResult(const Verdict& verdict) {
  NameSpans names;
  FixedString comment = verdict.comment.Text(language, &names);
  result.Format(resultForm, StatusesOf(ClassOf(verdict.code)).testlibOutcome,
                verdict.Text(language), NamesInCp866(comment, names));
  return WriteResultFile(resultFile, result.view());
}

[[gnu::noinline]] void ReportUnwritable() {
  ShowOnConsole(FailureVerdict(Comment(messages::kCannotCreateResultFile,
                                       TextView::OfCString(resultFile.text))));
}

// The jury's note stays out: testlib's systems show the message to
// contestants, and the note tells the jury's optimum. A failure too goes
// into the result file, as testlib writes it, so that the system reads the
// fail outcome there.
int Report(const Verdict& verdict) {
  int status = StatusesOf(ClassOf(verdict.code)).testlib;
  if (resultFile.text == nullptr) {
    ShowOnConsole(verdict);
  } else if (!WriteResult(verdict)) {
    ReportUnwritable();
    status = StatusesOf(ClassFailure).testlib;
  }
  return status;
}

bool IsAppes(const char* argument) {
  return std::strcmp(argument, "-appes") == 0 ||
         std::strcmp(argument, "-APPES") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv, "diepath-check-testlib");
  platform::FileName files[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  int count = 0;
  for (int i = 0; i < ArgumentCount(); ++i) {
    const char* argument = Argument(i).text;
    // As testlib takes them: a test set is never empty, a group may be.
    if (std::strcmp(argument, "--testset") == 0) {
      if (i + 1 == ArgumentCount() || Argument(i + 1).text[0] == '\0')
        EndWithUsage(kUsage, Report);
      ++i;
    } else if (std::strcmp(argument, "--group") == 0) {
      if (i + 1 == ArgumentCount()) EndWithUsage(kUsage, Report);
      ++i;
    } else if (count == 5) {
      EndWithUsage(kUsage, Report);
    } else {
      files[count++] = Argument(i);
    }
  }
  if (count < 3 || (count == 5 && !IsAppes(files[4].text)))
    EndWithUsage(kUsage, Report);
  if (count >= 4) resultFile = files[3];
  if (count == 5) resultForm = TestlibAppes;
  RunFrontEnd({CheckFile::Named(files[0]), CheckFile::Named(files[1]),
               CheckFile::Named(files[2])},
              Report);
}
