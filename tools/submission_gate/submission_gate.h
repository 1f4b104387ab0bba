#ifndef TOOLS_SUBMISSION_GATE_SUBMISSION_GATE_H_
#define TOOLS_SUBMISSION_GATE_SUBMISSION_GATE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tools/solution_runs/solution_judgement.h"
#include "tools/submission_gate/submission_sources.h"

// What every submission's verdicts on a test set say about the package:
// which outcome contradicts the submission's folder, how strong the set
// is, and whether the time limit leaves the margins judging systems ask.

struct GateCell {
  bool ran = false;  // a submission not built runs on nothing
  SolutionVerdict verdict = VerdictCheckerFailure;
  int64_t cpuMilliseconds = 0;
  // Stopped at the run's own cutoff, past the limit and its margins: the
  // time is only a bound.
  bool cutOff = false;
};

struct GateSubmission {
  std::string name;  // "wrong_answer/greedy.cc"
  ExpectedOutcome expected = ExpectAccepted;
  bool built = true;
};

struct GateTestSet {
  std::string folder;
  std::vector<std::string> tests;  // "01", in the order run
  std::vector<std::vector<GateCell>> cells;  // [submission][test]
};

struct GateRules {
  int64_t timeLimitMilliseconds = 1000;
  // A submission not accepted must fail at least this many tests of each set.
  int64_t fewestFailing = 1;
};

// A failing test is one the submission is not accepted on; a checker
// failure is the test's fault and fails no submission.
bool Fails(const GateCell& cell);

// The first failing test of the submission in the set, or -1.
int FirstFailing(const GateTestSet& set, size_t submission);

// Whether the set has shown all the gate asks of a submission outside
// accepted/: fewestFailing failing tests, and the verdict of its folder
// where that is TLE or RE. An accepted one is never done with.
bool Caught(const GateSubmission& submission, const GateTestSet& set, size_t row,
            int64_t fewestFailing);

struct Contradiction {
  size_t submission;
  std::string why;  // UTF-8, in the language
};

std::vector<Contradiction> Contradictions(const std::vector<GateSubmission>& submissions,
                                          const std::vector<GateTestSet>& sets,
                                          const GateRules& rules, Language language);

// Tests that no submission outside accepted/ fails.
std::vector<size_t> TestsFailingNone(const std::vector<GateSubmission>& submissions,
                                     const GateTestSet& set);

// Submissions outside accepted/ that exactly one test fails, with that test.
struct SingleCatch {
  size_t submission;
  size_t test;
};
std::vector<SingleCatch> CaughtByOneTest(const std::vector<GateSubmission>& submissions,
                                         const GateTestSet& set);

// The usual rule for a time limit: the slowest accepted run times the
// multiplier stays within the limit, and every submission of
// time_limit_exceeded/ runs past the limit times the margin on some test.
struct TimeRule {
  const char* name;
  const char* settings;  // the format's own names for the figures
  double acceptedMultiplier;
  double tleMargin;
};
// problemtools' legacy format, then the 2025-09 problem package format.
extern const TimeRule kTimeRules[2];

struct TimeFindings {
  bool anyAccepted = false;
  int64_t slowestAccepted = 0;  // CPU ms over every accepted run
  size_t slowestSubmission = 0;
  size_t slowestSet = 0;
  size_t slowestTest = 0;
  // Per rule: whether the accepted ones keep the margin, and the
  // submissions of time_limit_exceeded/ that never pass limit times margin.
  bool acceptedHolds[2] = {true, true};
  std::vector<size_t> tleShort[2];
};

TimeFindings FindTimes(const std::vector<GateSubmission>& submissions,
                       const std::vector<GateTestSet>& sets, int64_t timeLimitMilliseconds);

// The CPU time a run may take so that the margins can be told: past the
// largest margin, by a little.
int64_t RunCutoffMilliseconds(int64_t timeLimitMilliseconds);

#endif  // TOOLS_SUBMISSION_GATE_SUBMISSION_GATE_H_
