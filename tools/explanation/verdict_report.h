#ifndef TOOLS_EXPLANATION_VERDICT_REPORT_H_
#define TOOLS_EXPLANATION_VERDICT_REPORT_H_

#include <string>
#include <vector>

#include "tools/explanation/checker_in_process.h"
#include "tools/explanation/path_analysis.h"

// The checker's verdict on three files and why, as explain tells it: run in
// this process, the reasons taken from what the check told as it ran.
struct ExplainedVerdict {
  Language language = LanguageRussian;  // of the report and the reasons
  CheckerVerdict verdict;
  PathAnalysis analysis;
  std::string report;  // the checker's report line, in UTF-8
  std::vector<std::string> reasons;  // a line each, in UTF-8
  // The test's start and end, read for the picture whatever ended the
  // check.
  bool testRead = false;
  DieCase test;
  // A solution that crashed or was stopped at a limit has that verdict, not
  // the checker's ("TLE — …"); the checker's word is then only on what it
  // printed before. Empty when the checker judged the run.
  std::string runVerdict;
};

ExplainedVerdict ExplainVerdict(const CheckFiles& files,
                                Language language = LanguageRussian);

// The first reason: what a table of verdicts shows.
const std::string& OneLineReason(const ExplainedVerdict& explained);

// explain's report: the checker's line, its exit status, the reasons, and
// with trace the die at every cell.
std::string ExplanationText(const ExplainedVerdict& explained, bool trace);

#endif  // TOOLS_EXPLANATION_VERDICT_REPORT_H_
