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
    CHECK_CMS_PROGRAM " <входной файл> <файл ответа> <выходной файл>"_ru,
    "The checker must be called with the following arguments: "
    CHECK_CMS_PROGRAM " <input file> <answer file> <output file>"};

int Report(const Verdict& verdict) {
  const ProtocolStatuses& statuses = StatusesOf(ClassOf(verdict.code));
  Utf8Message message(Utf8CmsSafe);
  message.AppendVerdictLine(verdict, language);
  // Why, for the administrators alone: the contestant sees the first line.
  const bool noted = verdict.note.message != nullptr;
  if (statuses.cmsOutcome != nullptr) {
    WriteStandardOutput(TextView::OfCString(statuses.cmsOutcome));
    WriteStandardOutput("\n");
    message.Append("ADMIN_MESSAGE: ").AppendVerdictText(verdict, language);
    if (noted) message.Append("; ").AppendNote(verdict.note, language);
    message.Append("\n");
  } else if (noted) {
    message.AppendNote(verdict.note, language).Append("\n");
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
