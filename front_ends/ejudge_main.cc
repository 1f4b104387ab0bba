// The checker convention of ejudge, one of Yandex.Contest's two too:
// diepath-check-ejudge INPUT OUTPUT CORRECT [IGNORED...]. Exits 0 accepted,
// 1 wrong answer, 2 presentation error, 6 check failed; the message goes to
// standard output. Extra arguments name no file: nothing is written.

#include <cstring>

#include "framework/statuses.h"
#include "front_ends/front_end.h"
#include "front_ends/utf8_message.h"

namespace {

constexpr Message kUsage = {
    "Тестирующая программа должна вызываться со следующими параметрами: "
    "diepath-check-ejudge <входной файл> <выходной файл> <файл ответа> "
    "[<аргумент>...]"_ru,
    "The checker must be called with the following arguments: "
    "diepath-check-ejudge <input file> <output file> <answer file> "
    "[<argument>...]"};

Language language = LanguageRussian;

// ejudge passes the contest's checker_locale as it is written ("en",
// "ru_RU", "English"), except checker_locale = user: then the team's
// language, "user" itself for English (ejudge's language 0) and the
// language's number for any other ("1" Russian, "2" Ukrainian, "3"
// Kazakh). Russian, as ever, without or for another language.
Language EjudgeLanguage() {
  const char* locale = EnvironmentValue("EJUDGE_LOCALE");
  if (locale == nullptr) return LanguageRussian;
  if (std::strcmp(locale, "user") == 0 || std::strcmp(locale, "0") == 0) {
    return LanguageEnglish;
  }
  return LanguageOfLocale(locale, LanguageRussian);
}

int Report(const Verdict& verdict) {
  Utf8Message message(Utf8Printable);
  message.AppendVerdictLine(verdict, language);
  // Why, for the jury, who read the checker's output.
  if (verdict.note.message != nullptr) {
    message.AppendNote(verdict.note, language).Append("\n");
  }
  WriteStandardOutput(message.view());
  return StatusesOf(ClassOf(verdict.code)).ejudge;
}

}  // namespace

int main(int argc, char** argv) {
  StartFrontEnd(argc, argv, "diepath-check-ejudge");
  language = EjudgeLanguage();
  if (ArgumentCount() < 3) {
    EndWithUsage(kUsage, Report);
  }
  RunFrontEnd({CheckFile::Named(Argument(0)), CheckFile::Named(Argument(1)),
               CheckFile::Named(Argument(2))},
              Report);
}
