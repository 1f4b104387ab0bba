#include "tools/explanation/verdict_report.h"

#include "tools/jury_kit/user_language.h"

ExplainedVerdict ExplainVerdict(const CheckFiles& files, Language language) {
  ExplainedVerdict explained;
  explained.language = language;
  explained.verdict = RunCheckerOn(files);
  explained.analysis = AnalysePath(files, explained.verdict);
  explained.report = explained.verdict.Line(language);
  explained.reasons = ExplainFinding(explained.analysis, files, language);
  explained.testRead = explained.analysis.inputRead;
  explained.test = explained.analysis.test;
  return explained;
}

const std::string& OneLineReason(const ExplainedVerdict& explained) {
  return explained.reasons.front();
}

std::string ExplanationText(const ExplainedVerdict& explained, bool trace) {
  const Language language = explained.language;
  std::string text =
      explained.runVerdict.empty()
          ? Say(language, "проверка: ", "check: ") + explained.report +
                Say(language, "\nкод выхода: ", "\nexit status: ") +
                std::to_string(explained.verdict.exitStatus) + "\n"
          : Say(language, "проверка не судила: решение остановлено (",
                "not judged by the check: the solution was stopped (") +
                explained.runVerdict.substr(0, explained.runVerdict.find(' ')) +
                Say(language, "); то, что оно успело вывести, она сочла бы: ",
                    "); what it printed before, the check would take as: ") +
                explained.report + "\n";
  for (const std::string& line : explained.reasons)
    text += Say(language, "почему: ", "why: ") + line + "\n";
  if (trace) {
    text += Say(language,
                "кубик по клеткам: север — к большей цифре, восток — к большей букве; "
                "засчитывается грань на доске\n",
                "the die cell by cell: north is toward the greater digit, east toward the "
                "greater letter; the face on the board scores\n");
    for (const std::string& line : TraceLines(explained.analysis, language))
      text += "  " + line + "\n";
  }
  return text;
}
