/*
 * Joins the checker's verdict on a set of files with a separate analysis that explains it, then
 * renders the result as text. The verdict has the last word: the analysis supplies reasons only
 * when it agrees. The language is stored with the result, so the text rendered later matches the
 * reasons already written.
 */
#include "tools/verdict_report.h"

#include "tools/input_reader.h"

ExplainedVerdict ExplainVerdict(const CheckFiles& files, Language language) {
  const bool english = language == LanguageEnglish;
  ExplainedVerdict explained;
  explained.language = language;
  explained.verdict = RunCheckerOn(files);
  explained.analysis = AnalysePath(files);
  explained.report = explained.verdict.Line(language);
  if (AgreesWith(explained.analysis, explained.verdict))
    explained.reasons = ExplainFinding(explained.analysis, files, language);
  else
    // Never a second judgement: without agreement only the verdict stands.
    explained.reasons = {english ? "the analysis disagrees with the check; the check's "
                                   "verdict stands"
                                 : "разбор не совпал с проверкой; верен вердикт проверки"};
  // The test is read only if its file has contents; the fields of explained.test count only when
  // testRead is true.
  if (files.contents[0].has_value()) {
    const std::string& input = *files.contents[0];
    explained.testRead =
        ReadCaseInput(TextView(input.data(), input.size()), &explained.test).outcome == InputOk;
  }
  return explained;
}

// Needs at least one reason, as front() has no meaning on an empty list. The reference lives only
// as long as the explained verdict it came from.
const std::string& OneLineReason(const ExplainedVerdict& explained) {
  return explained.reasons.front();
}

std::string ExplanationText(const ExplainedVerdict& explained, bool trace) {
  const bool english = explained.language == LanguageEnglish;
  std::string text = (english ? "check: " : "проверка: ") + explained.report +
                     (english ? "\nexit status: " : "\nкод выхода: ") +
                     std::to_string(explained.verdict.exitStatus) + "\n";
  // Each reason gets its own prefixed line.
  for (const std::string& line : explained.reasons)
    text += (english ? "why: " : "почему: ") + line + "\n";
  if (trace) {
    text += english ? "the die cell by cell: north is toward the greater digit, east toward "
                      "the greater letter; the face on the board scores\n"
                    : "кубик по клеткам: север — к большей цифре, восток — к большей букве; "
                      "засчитывается грань на доске\n";
    for (const std::string& line : TraceLines(explained.analysis, explained.language)) text += "  " + line + "\n";
  }
  return text;
}
