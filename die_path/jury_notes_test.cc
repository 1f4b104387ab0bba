/*
 * Runs the checker on one input, a1 to c1 with the faces numbered 10 to 60, and compares the note
 * that comes with each verdict in both languages. A KeptVerdict is installed as the reporter
 * before each run, and the note is read from it once the run has ended.
 */
#include "die_path/jury_notes.h"

#include <string>

#include "die_path/run_checker.h"
#include "framework/kept_verdict.h"
#include "framework/quit.h"
#include "test_support/checker_fixture.h"

namespace {

std::string Bytes(const FixedString& text) {
  return std::string(text.data(), text.length());
}

class JuryNotesTest : public CheckerFixture {
 protected:
  // The reporter is a local of the test body, so it must not stay installed for whatever runs
  // next.
  void TearDown() override { InstallVerdictReporter(nullptr); }
};

// Each wrong verdict the check can explain carries its note, the same
// values in both languages; the rest carry none.
TEST_F(JuryNotesTest, TheCheckSaysWhyWithTheCellsAndLengths) {
  // The rows on illegal steps begin at a1 and end at c1, since CheckPath tests the ends first and
  // would otherwise give their note. The path a1 b1 c1 scores 50 + 40 + 30 = 120, which a claim of
  // 110 or a jury's 130 contradicts.
  struct NoteCase {
    const char* output;
    const char* answer;
    const char* russian;
    const char* english;
  } const cases[] = {
      {"120 a1 c1", "120",
       "шаг 1, из клетки 1 (a1) в клетку 2 (c1): через клетку, кубик катится "
       "только на соседнюю по стороне",
       "step 1, from cell 1 (a1) to cell 2 (c1): a jump over cells, but the "
       "die rolls only onto a cell sharing a side"},
      {"120 a1 b1 b2 c1", "120",
       "шаг 3, из клетки 3 (b2) в клетку 4 (c1): по диагонали, кубик катится "
       "только на соседнюю по стороне",
       "step 3, from cell 3 (b2) to cell 4 (c1): a diagonal move, but the die "
       "rolls only onto a cell sharing a side"},
      {"120 a1 a1 b1 c1", "120",
       "шаг 1, из клетки 1 (a1) в клетку 2 (a1): та же клетка, кубик катится "
       "только на соседнюю по стороне",
       "step 1, from cell 1 (a1) to cell 2 (a1): the same cell, but the die "
       "rolls only onto a cell sharing a side"},
      {"120 b1 c1", "120", "путь начинается в b1, а тест начинается в a1",
       "the path starts at b1, but the test starts at a1"},
      {"120 a1 b1", "120", "путь кончается в b1, а тест кончается в c1",
       "the path ends at b1, but the test ends at c1"},
      {"110 a1 b1 c1", "120",
       "настоящая длина пути 120, а заявлена 110 (ответ жюри 120)",
       "the path's real length is 120, but 110 is claimed (the jury's answer "
       "is 120)"},
      {"130 a1", "120",
       "заявлена длина 130, а у жюри 120: заявленная больше, путь уже не "
       "читается",
       "the claimed length 130 is above the jury's 120, so the path is not "
       "read"},
      {"120 a1 b1 c1", "130",
       "путь верен, и его длина 120 меньше ответа жюри 130",
       "the path is valid, and its length 120 is below the jury's answer 130"},
      {"120 a1 b1 c1", "120", "", ""},
      {"120 a1 b1 c1 x", "120", "", ""},
      {"120 a1", "120", "", ""},
  };
  for (const NoteCase& c : cases) {
    Restart();
    KeptVerdict reporter;
    InstallVerdictReporter(&reporter);
    AddFile("in", "a1 c1 10 20 30 40 50 60");
    AddFile("out", c.output);
    AddFile("ans", c.answer);
    machine.arguments = {"in", "out", "ans"};
    Run(RunChecker);
    // The Russian note is kept in code page 866, so the literal is converted before comparing; the
    // English one is compared as it stands.
    EXPECT_EQ(Bytes(reporter.kept.note.Text(LanguageRussian)), Cp866(c.russian))
        << c.output;
    EXPECT_EQ(Bytes(reporter.kept.note.Text(LanguageEnglish)), c.english)
        << c.output;
  }
}

}  // namespace
