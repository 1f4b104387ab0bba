/*
 * Checks that the analysis names the step that ended the check and words it properly. The tests
 * run the real checker on files held in memory and analyse that run. Small hand-written cases
 * compare the finding and the exact lines, in Russian and in English, and one compares the die's
 * trace. The fuzz corpus and the randomly spoiled cases have no expected text, so ExplainsWhy
 * tests there what must hold for whatever verdict comes out.
 */
#include "tools/explanation/path_analysis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_case.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/case_generator.h"
#include "tools/jury_kit/seeded_random.h"
#include "util/whole_file.h"

namespace {

// The run and the analysis must get the same files, because AnalysePath goes back to their bytes
// for the token's place and for the input.
PathAnalysis Analysed(const CheckFiles& files) { return AnalysePath(files, RunCheckerOn(files)); }

// Whatever the checker ends with on files, explain names the step of the
// check that ended it and says why on lines of their own, from a walk of the
// die as long as the step needs.
testing::AssertionResult ExplainsWhy(const CheckFiles& files) {
  const CheckerVerdict checked = RunCheckerOn(files);
  const PathAnalysis analysis = AnalysePath(files, checked);
  // FindingCheckersOwn is a legitimate result for a fault of the machine, but the callers pass
  // only files without such faults. Here it means that FindingOf did not recognise the check's
  // message, as would happen with a new message not added there.
  if (analysis.finding == FindingCheckersOwn)
    return testing::AssertionFailure() << "no step named for " << checked.Line(LanguageEnglish);
  const std::vector<std::string> lines = ExplainFinding(analysis, files, LanguageEnglish);
  if (lines.empty())
    return testing::AssertionFailure() << "no reason for " << static_cast<int>(analysis.finding);
  for (const std::string& line : lines)
    if (line.empty() || line.find('\n') != std::string::npos)
      return testing::AssertionFailure() << "a reason that is no line: «" << line << "»";
  // These three findings speak of the length of the whole path, so the die must have visited every
  // cell read. FindingIllegalStep is left out because its walk stops early.
  const bool walkedWhole = analysis.finding == FindingAccepted ||
                           analysis.finding == FindingWrongSum ||
                           analysis.finding == FindingBelowJury;
  if (walkedWhole && analysis.visits.size() != analysis.cells.size())
    return testing::AssertionFailure() << "the die walked " << analysis.visits.size() << " of "
                                       << analysis.cells.size() << " cells";
  // A step k leads from cell k to cell k + 1, so it is at least 1 and below the number of cells;
  // with three cells only 1 and 2 are possible.
  if (analysis.finding == FindingIllegalStep &&
      (analysis.failingStep < 1 ||
       static_cast<size_t>(analysis.failingStep) >= analysis.cells.size()))
    return testing::AssertionFailure() << "step " << analysis.failingStep << " of "
                                       << analysis.cells.size() << " cells";
  return testing::AssertionSuccess();
}

// One case: the three files' texts, the finding expected, and the complete list of lines in order.
// The label only marks a failure in the test's output.
struct Explained {
  const char* label;
  std::string input;
  std::string output;
  std::string answer;
  Finding finding;
  std::vector<std::string> why;
};

// From a1 to c1, with face n bearing 10n. Rolling a1, b1, c1 scores 50 + 40 + 30 = 120, which is
// why the cases claim 120 when they mean a right length. This is the text of a file, unlike the
// index of the same name in path_analysis.cc.
const std::string kInput = "a1 c1\n10 20 30 40 50 60\n";

TEST(PathAnalysisTest, SaysWhyForEveryStepThatCanEndTheCheck) {
  const Explained cases[] = {
      {"accepted", kInput, "120\na1 b1 c1\n", "120", FindingAccepted,
       {"путь из 3 клеток, его длина 120 равна заявленной и ответу жюри"}},
      {"claim unreadable", kInput, "\n\n  12x a1", "120", FindingClaimUnreadable,
       {"заявленная длина, первое число файла участника, строка 3, позиция 3: «12x» — не "
        "целое число"}},
      {"answer empty", kInput, "120 a1 b1 c1", "", FindingAnswerUnreadable,
       {"длина в ответе жюри «answer.txt»: файл кончился, числа нет",
        "неисправен ответ жюри, а не решение"}},
      {"claim above the jury's", kInput, "130 zz", "120", FindingClaimAboveJury,
       {"заявлена длина 130, а у жюри 120: заявленная больше, путь уже не читается"}},
      // The path is read all the same, for the jury, never judged.
      {"claim above the jury's, a path after it", kInput, "130 a1 b1 c1", "120",
       FindingClaimAboveJury,
       {"заявлена длина 130, а у жюри 120: заявленная больше, путь уже не читается",
        "путь, прочитанный всё же (не судится): 3 клеток, настоящая длина 120"}},
      {"claim above the jury's, a jump after it", kInput, "130 a1 b1 d1", "120",
       FindingClaimAboveJury,
       {"заявлена длина 130, а у жюри 120: заявленная больше, путь уже не читается",
        "путь, прочитанный всё же (не судится): 3 клеток, шаг 2 кубик так не ходит"}},
      {"not a cell", kInput, "120\na1 b1\nc0", "120", FindingNotACell,
       {"клетка 3, строка 3, позиция 1: «c0» — не клетка: нужны буква a–z и цифра 1–9, "
        "ровно два символа"}},
      {"a token in code page 866", kInput, "120 a1 \xa0\x7f\x1b c1", "120", FindingNotACell,
       {"клетка 2, строка 1, позиция 8: «а??» — не клетка: нужны буква a–z и цифра 1–9, "
        "ровно два символа"}},
      {"one cell", kInput, "50 a1", "120", FindingTooFewCells,
       {"в пути одна клетка, а их хотя бы 2"}},
      {"no cell", kInput, "50 \r\n", "120", FindingTooFewCells,
       {"после длины нет ни одной клетки, а в пути их хотя бы 2"}},
      {"input broken", "a1 c1 10 20", "120 a1 b1 c1", "120", FindingInputUnreadable,
       {"входной файл «input.txt»: число грани 3: файл кончился раньше числа",
        "неисправен тест, а не решение"}},
      {"both ends wrong", kInput, "120 b1 c1 c2", "120", FindingWrongEnds,
       {"путь начинается в b1, а тест начинается в a1",
        "путь кончается в c2, а тест кончается в c1"}},
      {"diagonal step", kInput, "120 a1 b2 c1", "120", FindingIllegalStep,
       {"шаг 1, из клетки 1 (a1) в клетку 2 (b2): по диагонали, кубик катится только на "
        "соседнюю по стороне"}},
      {"a jump over a cell", kInput, "120\na1 c1\n", "120", FindingIllegalStep,
       {"шаг 1, из клетки 1 (a1) в клетку 2 (c1): через клетку, кубик катится только на "
        "соседнюю по стороне"}},
      {"same cell twice", kInput, "120 a1 b1 b1 c1", "120", FindingIllegalStep,
       {"шаг 2, из клетки 2 (b1) в клетку 3 (b1): та же клетка, кубик катится только на "
        "соседнюю по стороне"}},
      {"wrong sum", kInput, "110 a1 b1 c1", "120", FindingWrongSum,
       {"настоящая длина пути 120, а заявлена 110 (ответ жюри 120)"}},
      {"below the jury's", kInput, "120 a1 b1 c1", "130", FindingBelowJury,
       {"путь верен, и его длина 120 меньше ответа жюри 130",
        "ошибся ответ жюри: он должен быть наименьшей длиной"}},
  };
  for (const Explained& c : cases) {
    SCOPED_TRACE(c.label);
    const CheckFiles files = HeldCheckFiles(c.input, c.output, c.answer);
    const PathAnalysis analysis = Analysed(files);
    // Finding is a scoped enumeration, so it is cast to have a mismatch printed as a number.
    EXPECT_EQ(static_cast<int>(analysis.finding), static_cast<int>(c.finding));
    // The whole vector is compared, so a line too many, a line missing or a changed order fails as
    // well as a changed word.
    EXPECT_EQ(ExplainFinding(analysis, files, LanguageRussian), c.why);
  }
}

TEST(PathAnalysisTest, AMissingTestFileComesBeforeTheOutput) {
  // files lists what to remove and must not be empty, since the trace takes its first entry. The
  // pairs fix the precedence: without input and output the input is blamed, without output and
  // answer the answer is.
  struct Missing {
    std::vector<int> files;  // 0 input, 1 output, 2 answer
    Finding finding;
    std::vector<std::string> why;
  } const cases[] = {
      {{0}, FindingInputMissing,
       {"входного файла «input.txt» нет, или его не прочесть", "неисправен тест, а не решение"}},
      {{0, 1}, FindingInputMissing,
       {"входного файла «input.txt» нет, или его не прочесть", "неисправен тест, а не решение"}},
      {{1, 2}, FindingAnswerMissing,
       {"ответа жюри «answer.txt» нет, или его не прочесть",
        "неисправен ответ жюри, а не решение"}},
      {{1}, FindingOutputMissing, {"файла участника «output.txt» нет, или его не прочесть"}},
  };
  for (const Missing& c : cases) {
    // This output would be rejected by itself, as it claims 130 against 120 and then steps
    // diagonally. The missing input or answer must still be what is reported.
    CheckFiles files = HeldCheckFiles(kInput, "130 a1 b2", "120");
    // Only the contents go; the name stays, because the explanation quotes it. The files are built
    // afresh for each case, so a removal does not carry over.
    for (int file : c.files) files.contents[file].reset();
    SCOPED_TRACE(files.names[c.files.front()]);
    const PathAnalysis analysis = Analysed(files);
    EXPECT_EQ(static_cast<int>(analysis.finding), static_cast<int>(c.finding));
    EXPECT_EQ(ExplainFinding(analysis, files, LanguageRussian), c.why);
  }
}

// The same findings in English, one of each kind of line: the tool's own,
// one with a token and a place, and the check's own note.
TEST(PathAnalysisTest, SaysWhyInEnglishToo) {
  struct English {
    std::string output;
    std::string answer;
    std::vector<std::string> why;
  } const cases[] = {
      {"120 a1 b1 c1", "120",
       {"a path of 3 cells, its length 120 equals the claimed one and the jury's answer"}},
      {"\n\n  12x a1", "120",
       {"the claimed length, the first number of the contestant's file, line 3, column 3: "
        "«12x» is not an integer"}},
      {"120 a1 b2 c1", "120",
       {"step 1, from cell 1 (a1) to cell 2 (b2): a diagonal move, but the die rolls only onto a "
        "cell sharing a side"}},
      {"120 a1 b1 c1", "130",
       {"the path is valid, and its length 120 is below the jury's answer 130",
        "the jury's answer is wrong: it must be the least length"}},
  };
  // Only the lines are compared; the findings behind them are checked in the Russian table.
  for (const English& c : cases) {
    const CheckFiles files = HeldCheckFiles(kInput, c.output, c.answer);
    EXPECT_EQ(ExplainFinding(Analysed(files), files, LanguageEnglish), c.why);
  }
}

TEST(PathAnalysisTest, TracesTheDieAtEveryCell) {
  const PathAnalysis analysis = Analysed(HeldCheckFiles(kInput, "120 a1 b1 c1", "120"));
  // Both steps roll east, so north 2 and south 1 stay while the other four faces turn. The sums
  // run 50, 90, 120, and the last equals the claimed length.
  const std::vector<std::string> expected = {
      "1 a1: грани на доске 5, сверху 3, к северу 2, к югу 1, к востоку 4, к западу 6 "
      "(ориентация 1); засчитана грань на доске, 5 = 50, сумма 50",
      // Rolled east: the face that looked east comes down, the bottom one
      // goes west.
      "2 b1: грани на доске 4, сверху 6, к северу 2, к югу 1, к востоку 3, к западу 5 "
      "(ориентация 4); засчитана грань на доске, 4 = 40, сумма 90",
      "3 c1: грани на доске 3, сверху 5, к северу 2, к югу 1, к востоку 6, к западу 4 "
      "(ориентация 3); засчитана грань на доске, 3 = 30, сумма 120",
  };
  EXPECT_EQ(TraceLines(analysis, LanguageRussian), expected);
}

TEST(PathAnalysisTest, ExplainsEveryVerdictOnTheFuzzCorpus) {
  // Counts the cases that were really explained, as many corpus entries may be skipped below.
  int32_t compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(entry.path().c_str(), &bytes));
    const FuzzCase fuzzCase =
        ReadFuzzCase(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // explain reads whole files named by three arguments; faults of the
    // platform itself are not what it explains.
    if (fuzzCase.argumentCount != 3 || fuzzCase.answerSizeFails) continue;
    // One failing read among the files is enough to skip the case: it would be a fault of the
    // machine, which ExplainsWhy counts as a failure.
    bool readFails = false;
    for (bool fails : fuzzCase.readFails) readFails = readFails || fails;
    if (readFails) continue;
    CheckFiles files;
    for (int i = 0; i < FuzzCase::kFileCount; ++i) {
      files.names[i] = FuzzFileName(i);
      // A file marked missing keeps its name but gets no contents, so the corpus also reaches the
      // findings for missing files.
      if (!fuzzCase.missing[i]) files.contents[i] = fuzzCase.fileBytes[i];
    }
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_TRUE(ExplainsWhy(files));
    ++compared;
  }
  // Without this the test would pass on an empty corpus or one skipped entirely; at least 51 cases
  // must have been explained.
  EXPECT_GT(compared, 50);
}

// A solved test, then its output or answer spoiled in one random way.
TEST(PathAnalysisTest, ExplainsEveryVerdictOnRandomCases) {
  // The seed is fixed, so the same rounds come out on each run and a failure can be repeated.
  SeededRandom random(99);
  for (int32_t round = 0; round < 400; ++round) {
    GeneratorSettings settings{static_cast<uint64_t>(round), {3, 3}, 0, 20};
    DieCase test;
    DiePath solution;
    // Settings that yield no case are skipped before anything is drawn from random.
    if (GenerateCase(settings, &test, &solution) != GenerateMade) continue;
    std::string input = FormatCaseInput(test);
    std::string output = FormatContestantOutput(solution);
    std::string answer = FormatAnswer(solution.length);
    const int64_t spoil = random.Between(0, 7);
    // Drawn before the switch for every kind of spoiling, and kept within the output so that it
    // can be used as an index.
    const size_t at = static_cast<size_t>(random.Between(0, static_cast<int64_t>(output.size()) - 1));
    switch (spoil) {
      case 0: break;
      // With a solution of length 120, an answer of 122 makes the path shorter than the jury's,
      // and 118 makes the claim too large; an offset of 0 leaves the case as it was.
      case 1: answer = FormatAnswer(solution.length + random.Between(-2, 2)); break;
      case 2: output[at] = static_cast<char>(random.Between(0, 255)); break;
      case 3: output.erase(at, 1); break;
      // The blanks around the cell can split a token: put after the first digit of 120, it leaves
      // "1 a1 20".
      case 4: output.insert(at, " a1 "); break;
      case 5: output.insert(at, std::string(1, static_cast<char>('a' + random.Between(0, 26)))); break;
      // Losing a byte need not break the input: a face of 10 may become 1, which leaves a readable
      // test with another right length.
      case 6: input.erase(static_cast<size_t>(random.Between(0, static_cast<int64_t>(input.size()) - 1)), 1); break;
      // With a length put in front, the output's own first token is read where the first cell is
      // due.
      case 7: output = std::to_string(solution.length) + "\n" + output; break;
    }
    SCOPED_TRACE(testing::Message() << "round " << round << "\n" << input << output << answer);
    // Stops at the first failing round, while the corpus test goes on to the other entries.
    ASSERT_TRUE(ExplainsWhy(HeldCheckFiles(input, output, answer)));
  }
}

}  // namespace
