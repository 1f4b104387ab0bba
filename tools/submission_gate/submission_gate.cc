/*
 * Weighs the verdicts already gathered from running submissions on sets of tests; it runs nothing
 * itself. In each set, cells[s] belongs to submissions[s] and cells[s][t] to tests[t], so the
 * lists must keep the same order. Contradictions compares each submission with what was expected
 * of it, TestsFailingNone and CaughtByOneTest look at how much the tests catch, and FindTimes
 * holds the time limit against two rules. They share one notion of failing, given by Fails.
 * RunCutoffMilliseconds says how long a run must be let go on for the margins in FindTimes to be
 * measured.
 */
#include "tools/submission_gate/submission_gate.h"

#include <algorithm>
#include <cmath>

#include "tools/jury_kit/tool_texts.h"

namespace {

// Goes by what is expected of the submission, not by how it did.
bool Rejected(const GateSubmission& submission) {
  return submission.expected != ExpectAccepted;
}

int64_t FailingCount(const GateTestSet& set, size_t submission) {
  return std::count_if(set.cells[submission].begin(), set.cells[submission].end(), Fails);
}

bool Shows(const GateTestSet& set, size_t submission, SolutionVerdict verdict) {
  return std::any_of(set.cells[submission].begin(), set.cells[submission].end(),
                     [&](const GateCell& cell) { return cell.ran && cell.verdict == verdict; });
}

std::string Where(const GateTestSet& set, size_t test) { return set.folder + "/" + set.tests[test]; }

bool PastMargin(const GateCell& cell, int64_t limit, double margin) {
  // A run that was cut off has no full time to compare, so it counts as past any margin. Otherwise
  // the time must be strictly over: with a limit of 1000 ms and a margin of 2, 2001 ms is past and
  // 2000 ms is not.
  if (!cell.ran || cell.verdict != VerdictTimeLimit) return false;
  return cell.cutOff || static_cast<double>(cell.cpuMilliseconds) > margin * static_cast<double>(limit);
}

}  // namespace

// The numbers repeat those in the text beside them, so the two change together. FindTimes files
// its findings under a rule's index here and counts to 2 itself, so another rule needs a change
// there too.
const TimeRule kTimeRules[2] = {
    {"problemtools legacy", "time_multiplier 5, time_safety_margin 2", 5.0, 2.0},
    {"2025-09", "ac_to_time_limit 2.0, time_limit_to_tle 1.5", 2.0, 1.5},
};

// A checker's failure tells nothing about the submission, and a cell that was not run has no
// verdict to go by, so neither counts as failing.
bool Fails(const GateCell& cell) {
  return cell.ran && cell.verdict != VerdictOk && cell.verdict != VerdictCheckerFailure;
}

// Gives -1 when no test fails, so a caller must rule that out before using the result as an index.
int FirstFailing(const GateTestSet& set, size_t submission) {
  const auto& row = set.cells[submission];
  const auto found = std::find_if(row.begin(), row.end(), Fails);
  return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

// A wrong-answer submission may fail in any way, a crash included; the other two must show their
// own verdict at least once. The count then takes in failures of every sort: with fewestFailing 3,
// one time limit and two wrong answers catch a time-limit submission.
bool Caught(const GateSubmission& submission, const GateTestSet& set, size_t row,
            int64_t fewestFailing) {
  switch (submission.expected) {
    case ExpectAccepted: return false;
    case ExpectWrongAnswer: break;
    case ExpectTimeLimit:
      if (!Shows(set, row, VerdictTimeLimit)) return false;
      break;
    case ExpectRunTimeError:
      if (!Shows(set, row, VerdictRuntimeError)) return false;
      break;
  }
  return FailingCount(set, row) >= fewestFailing;
}

std::vector<Contradiction> Contradictions(const std::vector<GateSubmission>& submissions,
                                          const std::vector<GateTestSet>& sets,
                                          const GateRules& rules, Language language) {
  std::vector<Contradiction> found;
  for (size_t s = 0; s < submissions.size(); ++s) {
    const GateSubmission& submission = submissions[s];
    // One contradiction says it all, and its cells are not looked at.
    if (!submission.built) {
      found.push_back({s, Say(language, texts::kNotBuilt)});
      continue;
    }
    for (const GateTestSet& set : sets) {
      const auto& row = set.cells[s];
      // Said whatever was expected of the submission, for the first such test of the set only, and
      // the checks below still go on.
      const auto failedCheck = std::find_if(row.begin(), row.end(), [](const GateCell& cell) {
        return cell.ran && cell.verdict == VerdictCheckerFailure;
      });
      if (failedCheck != row.end())
        found.push_back({s, Where(set, static_cast<size_t>(failedCheck - row.begin())) +
                                Say(language, texts::kTheCheckerFailedTheTest)});
      const int first = FirstFailing(set, s);
      const int64_t failing = FailingCount(set, s);
      if (submission.expected == ExpectAccepted) {
        // Only the first failing test of each set is named, however many there are.
        if (first >= 0)
          found.push_back({s, Where(set, static_cast<size_t>(first)) + ": " +
                                  VerdictName(row[static_cast<size_t>(first)].verdict) +
                                  Say(language, texts::kWhereItMustBeAccepted)});
        continue;
      }
      // Failing nothing would break the checks below as well, so it is said once and they are
      // skipped.
      if (failing == 0) {
        found.push_back({s, set.folder + Say(language, texts::kAcceptedOnEveryTest)});
        continue;
      }
      // This and the next two checks do not exclude each other: with fewestFailing 3, a time-limit
      // submission with just two wrong answers is named both for too few failures and for keeping
      // within the time.
      if (failing < rules.fewestFailing)
        found.push_back({s, set.folder + Say(language, texts::kFailsOnly) +
                                std::to_string(failing) + Say(language, texts::kTestsOutOf) +
                                std::to_string(set.tests.size()) +
                                Say(language, texts::kTestsFewerThan) +
                                std::to_string(rules.fewestFailing)});
      if (submission.expected == ExpectTimeLimit && !Shows(set, s, VerdictTimeLimit))
        found.push_back({s, set.folder + Say(language, texts::kNeverOverTheTimeLimit)});
      if (submission.expected == ExpectRunTimeError && !Shows(set, s, VerdictRuntimeError))
        found.push_back({s, set.folder + Say(language, texts::kNeverCrashes)});
    }
  }
  return found;
}

std::vector<size_t> TestsFailingNone(const std::vector<GateSubmission>& submissions,
                                     const GateTestSet& set) {
  std::vector<size_t> tests;
  for (size_t t = 0; t < set.tests.size(); ++t) {
    // A failure of a submission that must be accepted does not count: it is a contradiction, not a
    // sign that the test catches anything.
    bool failsOne = false;
    for (size_t s = 0; s < submissions.size(); ++s)
      failsOne = failsOne || (Rejected(submissions[s]) && Fails(set.cells[s][t]));
    if (!failsOne) tests.push_back(t);
  }
  return tests;
}

std::vector<SingleCatch> CaughtByOneTest(const std::vector<GateSubmission>& submissions,
                                         const GateTestSet& set) {
  std::vector<SingleCatch> caught;
  // A count of exactly 1 means FirstFailing finds that very test and cannot give -1, so its result
  // can be used as an index.
  for (size_t s = 0; s < submissions.size(); ++s)
    if (Rejected(submissions[s]) && FailingCount(set, s) == 1)
      caught.push_back({s, static_cast<size_t>(FirstFailing(set, s))});
  return caught;
}

TimeFindings FindTimes(const std::vector<GateSubmission>& submissions,
                       const std::vector<GateTestSet>& sets, int64_t timeLimitMilliseconds) {
  TimeFindings findings;
  for (size_t s = 0; s < submissions.size(); ++s) {
    if (submissions[s].expected != ExpectAccepted) continue;
    // Each run counts whatever its verdict, so an accepted submission that failed a test still
    // adds its time.
    for (size_t k = 0; k < sets.size(); ++k)
      for (size_t t = 0; t < sets[k].tests.size(); ++t) {
        const GateCell& cell = sets[k].cells[s][t];
        if (!cell.ran) continue;
        // The first run is taken even at 0 ms; after that only a strictly slower one replaces it,
        // so a tie keeps the earliest.
        if (!findings.anyAccepted || cell.cpuMilliseconds > findings.slowestAccepted) {
          findings.anyAccepted = true;
          findings.slowestAccepted = cell.cpuMilliseconds;
          findings.slowestSubmission = s;
          findings.slowestSet = k;
          findings.slowestTest = t;
        }
      }
  }
  for (int r = 0; r < 2; ++r) {
    const TimeRule& rule = kTimeRules[r];
    // With a limit of 2000 ms and a slowest run of 500 ms, the first rule asks for 2500 and does
    // not hold, while the second asks for 1000 and does. It is worked out even when no accepted
    // run was found, so it is to be read together with anyAccepted.
    findings.acceptedHolds[r] =
        static_cast<double>(findings.slowestAccepted) * rule.acceptedMultiplier <=
        static_cast<double>(timeLimitMilliseconds);
    for (size_t s = 0; s < submissions.size(); ++s) {
      // A submission that was not built has no times to judge, and Contradictions names it
      // already.
      if (submissions[s].expected != ExpectTimeLimit || !submissions[s].built) continue;
      bool past = false;
      for (const GateTestSet& set : sets)
        for (const GateCell& cell : set.cells[s])
          past = past || PastMargin(cell, timeLimitMilliseconds, rule.tleMargin);
      // One run past the margin, on any test of any set, is enough for the rule.
      if (!past) findings.tleShort[r].push_back(s);
    }
  }
  return findings;
}

int64_t RunCutoffMilliseconds(int64_t timeLimitMilliseconds) {
  double margin = 0;
  // The widest margin is taken so that one run can be measured against both rules: 2 here, so a
  // limit of 1000 ms gives a cutoff of 2100.
  for (const TimeRule& rule : kTimeRules) margin = std::max(margin, rule.tleMargin);
  // The slack keeps a run stopped at the cutoff clearly past the margin.
  return static_cast<int64_t>(std::ceil(margin * static_cast<double>(timeLimitMilliseconds))) +
         100;
}
