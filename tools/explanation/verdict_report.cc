/*
 * Runs the checker on a test's files, works out why it came to its verdict, and turns both into
 * text. ExplainVerdict hands the checker's verdict to the path analysis and the analysis to the
 * reasons, so its steps must keep this order. ExplanationText only formats the finished record, in
 * the language stored with it.
 */
#include "tools/explanation/verdict_report.h"

#include "tools/jury_kit/tool_texts.h"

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
  // The list must hold a reason, since front() of an empty vector is undefined; the reference
  // lives only as long as explained.
  return explained.reasons.front();
}

std::string ExplanationText(const ExplainedVerdict& explained, bool trace) {
  const Language language = explained.language;
  // ExplainVerdict leaves runVerdict empty, which picks the first form. A filled one is cut at its
  // first blank, so "TLE — …" gives "TLE".
  std::string text =
      explained.runVerdict.empty()
          ? Say(language, texts::kCheckColon) + explained.report +
                Say(language, texts::kExitStatusLine) +
                std::to_string(explained.verdict.exitStatus) + "\n"
          : Say(language, texts::kNotJudgedByTheCheckThe) +
                explained.runVerdict.substr(0, explained.runVerdict.find(' ')) +
                Say(language, texts::kWhatItPrintedBeforeThe) +
                explained.report + "\n";
  for (const std::string& line : explained.reasons)
    text += Say(language, texts::kWhyColon) + line + "\n";
  if (trace) {
    text += Say(language, texts::kTheDieCellByCell);
    for (const std::string& line : TraceLines(explained.analysis, language))
      text += "  " + line + "\n";
  }
  return text;
}
