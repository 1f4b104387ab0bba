// The checker protocol of CMS: diepath-check-cms INPUT CORRECT_OUTPUT
// CONTESTANT_OUTPUT. The outcome is standard output's first line, the
// message standard error's; every verdict of the contestant exits 0, and a
// checker failure exits 1, so that CMS fails the evaluation instead of
// scoring it.

#include "framework/statuses.h"
#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

// CMS passes the checker nothing but the three files, so the language is
// the program's: diepath-check-cms speaks the build's CHECK_CMS_LANGUAGE,
// diepath-check-cms-en English.
constexpr Language language =
    CHECK_CMS_ENGLISH ? LanguageEnglish : LanguageRussian;

constexpr Message kUsage = {
    "Тестирующая программа должна вызываться со следующими параметрами: "
    CHECK_CMS_PROGRAM " <входной файл> <файл ответа> <выходной файл>"_cp866,
    "The checker must be called with the following arguments: "
    CHECK_CMS_PROGRAM " <input file> <answer file> <output file>"};

int Report(const Verdict& verdict) {
  const ProtocolStatuses& statuses = StatusesOf(ClassOf(verdict.code));
  FixedString text = verdict.Text(language);
  Utf8Message message(Utf8CmsSafe);
  NameSpans names;
  FixedString comment = verdict.comment.Text(language, &names);
  message.AppendVerdictLine(text, comment, &names);
  // Why, for the administrators alone: the contestant sees the first line.
  FixedString note = verdict.note.Text(language);
  if (statuses.cmsOutcome != nullptr) {
    WriteStandardOutput(TextView::OfCString(statuses.cmsOutcome));
    WriteStandardOutput("\n");
    message.Append("ADMIN_MESSAGE: ").AppendCp866(text);
    if (!note.empty()) message.Append("; ").AppendCp866(note);
    message.Append("\n");
  } else if (!note.empty()) {
    message.AppendCp866(note).Append("\n");
  }
  WriteStandardError(message.view());
  return statuses.cms;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv, CHECK_CMS_PROGRAM);
  if (ArgumentCount() != 3) {
    EndWithUsage(kUsage, Report);
  }
  RunFrontEnd({CheckFile::Named(Argument(0)), CheckFile::Named(Argument(2)),
               CheckFile::Named(Argument(1))},
              Report);
}
