/*
 * Checks the gate's judgement on small tables of verdicts, with nothing built or run. Cell and Set
 * turn rows of words such as "ok TLE:1500 -" into a GateTestSet, and In makes a submission from
 * the outcome expected of it. The tests hand both to the gate's functions and compare what comes
 * back. A submission and its row are matched by index alone, so the rows given to Set must stand
 * in the order of the submissions passed beside them.
 */
#include "tools/submission_gate/submission_gate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// One cell a word: a verdict, ":MS" for its CPU time, "!" when stopped at
// the cutoff; "-" for a run not made.
GateCell Cell(const std::string& word) {
  // A default cell has not run, which is all that "-" means.
  GateCell cell;
  if (word == "-") return cell;
  cell.ran = true;
  std::string name = word;
  // The mark stands last, so it comes off first: "TLE:2200!" gives cutOff, then 2200 ms, then the
  // name TLE.
  if (!name.empty() && name.back() == '!') {
    cell.cutOff = true;
    name.pop_back();
  }
  const size_t colon = name.find(':');
  if (colon != std::string::npos) {
    cell.cpuMilliseconds = std::stoll(name.substr(colon + 1));
    name.resize(colon);
  }
  // A name that matches no verdict leaves the default, so it reads as a checker failure.
  for (int v = 0; v < kSolutionVerdictCount; ++v)
    if (name == VerdictName(static_cast<SolutionVerdict>(v)))
      cell.verdict = static_cast<SolutionVerdict>(v);
  return cell;
}

// Each string is one submission's row. The tests are counted from the first row, so there must be
// at least one row and all should be equally long.
GateTestSet Set(const std::vector<std::string>& rows) {
  GateTestSet set;
  set.folder = "tests";
  for (const std::string& row : rows) {
    std::istringstream words(row);
    std::vector<GateCell> cells;
    for (std::string word; words >> word;) cells.push_back(Cell(word));
    set.cells.push_back(cells);
  }
  // Names get two digits as in a real folder: index 0 gives "01", index 9 gives "10".
  for (size_t t = 0; t < set.cells.at(0).size(); ++t)
    set.tests.push_back((t < 9 ? "0" : "") + std::to_string(t + 1));
  return set;
}

// Two submissions of one outcome get the same name, so the tests tell them apart by index.
GateSubmission In(ExpectedOutcome expected, bool built = true) {
  return {std::string(OutcomeFolder(expected)) + "/x", expected, built};
}

TEST(SubmissionGateTest, AnOutcomeAgainstItsFolderIsAContradiction) {
  struct Case {
    const char* name;
    ExpectedOutcome expected;
    const char* row;
    int64_t fewestFailing;
    const char* contradiction;  // "" for none
  };
  // A checker failure is reported whatever else happened, but never counts as a catch: "WA FAIL
  // ok" is caught by its WA and gives one message, "ok FAIL ok" gives two. A submission of
  // wrong_answer/ may fail in any way, while those of time_limit_exceeded/ and run_time_error/
  // must show their own verdict at least once.
  const Case cases[] = {
      {"accepted everywhere", ExpectAccepted, "ok ok ok", 1, ""},
      {"accepted but one WA", ExpectAccepted, "ok WA ok", 1,
       "tests/02: WA, where it must be accepted"},
      {"accepted but past the limit", ExpectAccepted, "ok ok TLE:1200", 1,
       "tests/03: TLE, where it must be accepted"},
      {"wrong and caught", ExpectWrongAnswer, "ok WA ok", 1, ""},
      {"wrong but accepted everywhere", ExpectWrongAnswer, "ok ok ok", 1,
       "tests: accepted on every test"},
      {"wrong, caught by one where two are asked", ExpectWrongAnswer, "ok WA ok", 2,
       "tests: fails only 1 of 3 tests, fewer than 2"},
      {"wrong, caught by two", ExpectWrongAnswer, "PE WA ok", 2, ""},
      {"wrong, caught by a crash", ExpectWrongAnswer, "ok RE ok", 1, ""},
      {"slow and over the limit", ExpectTimeLimit, "ok TLE:2200! WA", 1, ""},
      {"slow but only wrong", ExpectTimeLimit, "ok WA WA", 1, "tests: never over the time limit"},
      {"crashing and crashed", ExpectRunTimeError, "RE ok ok", 1, ""},
      {"crashing but only wrong", ExpectRunTimeError, "WA ok TLE:3000!", 1,
       "tests: never crashes"},
      {"the checker fails", ExpectWrongAnswer, "WA FAIL ok", 1,
       "tests/02: the checker failed, the test or its answer is at fault"},
      {"a checker failure catches nothing", ExpectWrongAnswer, "ok FAIL ok", 1,
       "tests/02: the checker failed, the test or its answer is at fault|"
       "tests: accepted on every test"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateRules rules;
    rules.fewestFailing = c.fewestFailing;
    // Joined with "|", so that the number and order of the contradictions are compared along with
    // their texts.
    std::string said;
    for (const Contradiction& found :
         Contradictions({In(c.expected)}, {Set({c.row})}, rules, LanguageEnglish)) {
      EXPECT_EQ(found.submission, 0u);
      said += (said.empty() ? "" : "|") + found.why;
    }
    EXPECT_EQ(said, c.contradiction);
  }
}

TEST(SubmissionGateTest, ASubmissionIsCaughtOnceTheSetShowsWhatItsFolderAsks) {
  struct Case {
    ExpectedOutcome expected;
    const char* row;
    int64_t fewestFailing;
    bool caught;
  };
  // The "-" cells are tests not yet run, as when the runs stop early. Both conditions are needed:
  // "WA WA -" has failures enough but no TLE, and "TLE:1500 - -" has the TLE but one failure where
  // two are asked.
  const Case cases[] = {
      {ExpectAccepted, "WA WA WA", 1, false},
      {ExpectWrongAnswer, "ok WA -", 1, true},
      {ExpectWrongAnswer, "ok WA -", 2, false},
      {ExpectWrongAnswer, "TLE:1200 PE -", 2, true},
      {ExpectWrongAnswer, "FAIL FAIL ok", 1, false},
      {ExpectTimeLimit, "WA WA -", 1, false},
      {ExpectTimeLimit, "WA TLE:1500 -", 2, true},
      {ExpectTimeLimit, "TLE:1500 - -", 2, false},
      {ExpectRunTimeError, "TLE:1500 WA -", 1, false},
      {ExpectRunTimeError, "WA RE -", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(OutcomeFolder(c.expected)) + " " + c.row);
    EXPECT_EQ(Caught(In(c.expected), Set({c.row}), 0, c.fewestFailing), c.caught);
  }
}

TEST(SubmissionGateTest, ASubmissionNotBuiltIsAContradictionOnItsOwn) {
  // The second row ran on nothing, yet must give "not built" alone and not also "accepted on every
  // test".
  const std::vector<Contradiction> found = Contradictions(
      {In(ExpectAccepted), In(ExpectWrongAnswer, false)}, {Set({"ok ok", "- -"})}, GateRules{},
      LanguageEnglish);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].submission, 1u);
  EXPECT_EQ(found[0].why, "not built");
}

TEST(SubmissionGateTest, EverySetIsHeldToTheRulesOnItsOwn) {
  // The first set catches the submission, which must not excuse this one, where it passes
  // everything.
  GateTestSet other = Set({"ok ok"});
  other.folder = "other";
  const std::vector<Contradiction> found = Contradictions(
      {In(ExpectWrongAnswer)}, {Set({"WA ok"}), other}, GateRules{}, LanguageEnglish);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].why, "other: accepted on every test");
}

TEST(SubmissionGateTest, TheSetsWeakSpotsAreNamed) {
  const std::vector<GateSubmission> submissions = {
      In(ExpectAccepted), In(ExpectWrongAnswer), In(ExpectWrongAnswer), In(ExpectTimeLimit)};
  // Test 1 fails only the accepted one, test 4 nothing; the second wrong
  // one is caught by test 3 alone, the TLE one by test 2 alone.
  const GateTestSet set = Set({"WA ok ok ok", "ok WA WA ok", "ok ok WA ok", "ok TLE:1500 ok ok"});
  std::vector<size_t> none = TestsFailingNone(submissions, set);
  EXPECT_EQ(none, (std::vector<size_t>{0, 3}));
  std::vector<std::string> caught;
  for (const SingleCatch& c : CaughtByOneTest(submissions, set))
    caught.push_back(std::to_string(c.submission) + "@" + set.tests[c.test]);
  // Written as index@test. Submission 1 fails two tests and the accepted one does not count, so
  // neither is listed.
  EXPECT_EQ(caught, (std::vector<std::string>{"2@03", "3@02"}));
  // FirstFailing looks at a row whatever its folder, so the accepted submission has a first
  // failing test too. A checker failure is none, hence -1 for "ok FAIL".
  EXPECT_EQ(FirstFailing(set, 0), 0);
  EXPECT_EQ(FirstFailing(set, 1), 1);
  EXPECT_EQ(FirstFailing(Set({"ok FAIL"}), 0), -1);
}

TEST(SubmissionGateTest, TheTimeLimitHoldsEachFormatsMargins) {
  struct Case {
    const char* name;
    const char* accepted;
    const char* slow;
    bool acceptedHolds[2];  // legacy, 2025-09
    bool slowPast[2];
  };
  // With a limit of 1000 ms the edges are 200 and 2000 ms for the first rule, 500 and 1500 ms for
  // the second. An accepted run exactly on its edge still holds (200 does, 201 does not), while a
  // slow one exactly on its edge falls short: 2000 is not past 2000.
  const Case cases[] = {
      {"fast and far past", "ok:40 ok:200", "ok:5 TLE:2300!", {true, true}, {true, true}},
      {"accepted within a half only", "ok:201 ok:3", "TLE:2101!", {false, true}, {true, true}},
      {"accepted over a half", "ok:501 ok:3", "TLE:2101!", {false, false}, {true, true}},
      {"slow past 1.5 only", "ok:10 ok:10", "TLE:1600 TLE:1999", {true, true}, {false, true}},
      {"slow just past the limit", "ok:10 ok:10", "TLE:1001 ok:900", {true, true}, {false, false}},
      {"accepted exactly at a fifth", "ok:200 ok:200", "TLE:1500 TLE:2000", {true, true},
       {false, true}},
      {"accepted exactly at a half", "ok:500 ok:1", "TLE:2000 TLE:1500", {false, true},
       {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<GateSubmission> submissions = {In(ExpectAccepted), In(ExpectTimeLimit)};
    const TimeFindings times = FindTimes(submissions, {Set({c.accepted, c.slow})}, 1000);
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(kTimeRules[r].name);
      EXPECT_EQ(times.acceptedHolds[r], c.acceptedHolds[r]);
      // An empty list means the slow submission passed the margin on at least one test; it need
      // not on all.
      EXPECT_EQ(times.tleShort[r].empty(), c.slowPast[r]);
    }
  }
}

TEST(SubmissionGateTest, TheSlowestAcceptedRunIsFoundOverEverySet) {
  // The 900 ms belong to a wrong submission and must not count. The 31 ms here beat the 30 ms of
  // the first set, so a search that ended with the first set would show.
  GateTestSet later = Set({"ok:7 ok:31", "ok:900 ok:900"});
  later.folder = "later";
  const TimeFindings times =
      FindTimes({In(ExpectAccepted), In(ExpectWrongAnswer)},
                {Set({"ok:12 ok:30", "ok:5 ok:5"}), later}, 1000);
  ASSERT_TRUE(times.anyAccepted);
  EXPECT_EQ(times.slowestAccepted, 31);
  EXPECT_EQ(times.slowestSubmission, 0u);
  EXPECT_EQ(times.slowestSet, 1u);
  EXPECT_EQ(times.slowestTest, 1u);
}

TEST(SubmissionGateTest, TheCutoffLiesPastEveryMargin) {
  // Strictly greater, since a run stopped at the cutoff must count as past the margin and not as
  // exactly on it. A limit of 1 ms is where rounding could eat up the difference.
  for (int64_t limit : {1, 100, 1000, 2500}) {
    SCOPED_TRACE(limit);
    for (const TimeRule& rule : kTimeRules)
      EXPECT_GT(static_cast<double>(RunCutoffMilliseconds(limit)),
                rule.tleMargin * static_cast<double>(limit));
  }
}

}  // namespace
