/*
 * Runs the whole checker on small test files and compares its exit status, its console text and
 * what an observer was told. Check does one run from three texts, and Verdict spells the console
 * line expected of it. While a RecordingObserver is alive the run goes through CheckObservedPath,
 * and without one through the unwatched check, so both kinds of CheckPath are exercised. The
 * observer has to exist before the run and be inspected before another run adds to it. Tests that
 * need a missing file, a block size or a failing read set the machine up themselves.
 */
#include "die_path/check_die_path.h"

#include <cstdint>
#include <string>
#include <vector>

#include "die_path/cells.h"
#include "die_path/die_tables.h"
#include "die_path/run_checker.h"
#include "framework/check_observer.h"
#include "test_support/checker_fixture.h"

namespace {

class CheckDiePathTest : public CheckerFixture {
 protected:
  // In the tests below status 0 goes with an accepted path, 1 with a wrong answer, 2 with a format
  // error in the output and 5 with a failure not put on the contestant.
  struct Outcome {
    int status;
    std::string console;
  };
  // One complete run. Restart comes first, so a test may call this in a loop. The arguments name
  // the files in the order input, output, answer; swapped, they would hand a text to the wrong
  // stream.
  Outcome Check(const std::string& input, const std::string& output,
                const std::string& answer) {
    Restart();
    AddFile("input.txt", input);
    AddFile("output.txt", output);
    AddFile("answer.txt", answer);
    machine.arguments = {"input.txt", "output.txt", "answer.txt"};
    int status = Run(RunChecker);
    return {status, machine.consoleText};
  }
};

// Face f is numbered 10 * f, so a score tells the face that made it: 90 for a1 b1 is 50 + 40,
// faces 5 and 4. The leading blank lets the text follow the two cells directly.
const char kFaces[] = " 10 20 30 40 50 60";

// Everything a run tells, installed for one run only.
class RecordingObserver final : public CheckObserver {
 public:
  RecordingObserver() { InstallCheckObserver(this); }
  // Clears the observer rather than restoring an earlier one, so two of these must not be nested.
  // Left installed, it would be called by the next run after its destruction.
  ~RecordingObserver() { InstallCheckObserver(nullptr); }

  struct Die {
    int32_t index, orientation, face, scored;
  };
  struct Fault {
    StreamRole role;
    int64_t offset;
    std::string token;
  };
  std::string cells;  // as written, a blank after each
  std::vector<int32_t> cellIndices;
  std::vector<Die> dice;
  std::vector<Fault> faults;

  // The indices are turned back into characters, so that cells can be compared with the path as
  // written. LengthRead is not overridden: the two lengths leave no trace here.
  void CellRead(int32_t index, int32_t letter, int32_t digit) override {
    cellIndices.push_back(index);
    cells += std::string{LetterOf(letter), DigitOf(digit), ' '};
  }
  void DieOn(int32_t index, int32_t orientation, int32_t face,
             int32_t scored) override {
    dice.push_back({index, orientation, face, scored});
  }
  // The token is copied because the view may point at a local of the check, such as the
  // two-character array in ReadPath, which is gone by the time a test looks.
  void FaultFound(StreamRole role, int64_t offset, TextView token) override {
    faults.push_back({role, offset, std::string(token.data, token.length)});
  }
};

// The console is compared byte for byte, so the Russian literals are turned into code page 866
// first. One blank follows the verdict and another the comment.
std::string Verdict(const char* verdict, const char* comment) {
  return Cp866(verdict) + " " + Cp866(comment) + " \r\n";
}
// The layout of Verdict with an empty comment, hence two blanks in a row.
const std::string kAccepted = "ok  \r\n";

TEST_F(CheckDiePathTest, WorkedLengthsOnTheDie) {
  // The first cell counts too, with face 5. For a1 b1 b2 a2 a1 the scored faces are 5, 4, 2, 5, 4,
  // so 50 + 40 + 20 + 50 + 40 = 200; the same square walked the other way round scores 5, 2, 4, 5,
  // 2, which is 180.
  struct LengthCase {
    const char* path;
    int length;
  } const cases[] = {
      {"a1 b1", 90},          {"a1 b1 c1", 120},         {"a1 a2", 70},
      {"a2 a1", 60},          {"b1 a1", 110},            {"a1 b1 b2 a2 a1", 200},
      {"a1 a2 b2 b1 a1", 180},
  };
  for (const LengthCase& c : cases) {
    std::string path = c.path;
    // A cell is two characters, so the first two and the last two of the path are the ends the
    // input has to name.
    std::string ends = path.substr(0, 2) + " " + path.substr(path.size() - 2);
    std::string length = std::to_string(c.length);
    Outcome outcome = Check(ends + kFaces, length + "\n" + path + "\n", length);
    EXPECT_EQ(outcome.status, 0) << c.path;
    EXPECT_EQ(outcome.console, kAccepted) << c.path;
  }
}

TEST_F(CheckDiePathTest, ObserverSeesEachCellAndTheDieOnItAsScored) {
  // The worked lengths, the faces numbered ten times their face.
  for (const char* path : {"a1 b1", "b1 a1", "a1 b1 b2 a2 a1", "a1 a2 b2 b1 a1"}) {
    const std::string cells = path;
    const std::string ends = cells.substr(0, 2) + " " + cells.substr(cells.size() - 2);
    RecordingObserver seen;
    // A claim of 0 is not above the jury's 0, so the path is read and walked to its end; the sum
    // is compared only after the last DieOn.
    Outcome unjudged = Check(ends + kFaces, "0 " + cells, "0");
    EXPECT_EQ(unjudged.status, 1) << path;  // the sum is wrong, the path read whole
    EXPECT_EQ(seen.cells, cells + " ") << path;
    // ASSERT, since dice[0] and the loop below index into both lists.
    ASSERT_EQ(seen.dice.size(), seen.cellIndices.size()) << path;
    EXPECT_EQ(seen.dice[0].orientation, kStartOrientation) << path;
    int32_t length = 0;
    for (size_t k = 0; k < seen.dice.size(); ++k) {
      const RecordingObserver::Die& die = seen.dice[k];
      EXPECT_EQ(seen.cellIndices[k], static_cast<int32_t>(k + 1)) << path;
      EXPECT_EQ(die.index, static_cast<int32_t>(k + 1)) << path;
      EXPECT_EQ(die.scored, 10 * die.face) << path;
      EXPECT_EQ(die.face, dieTables.ScoredFace(die.orientation)) << path;
      length += die.scored;
    }
    EXPECT_TRUE(seen.faults.empty()) << path;
    // The scores seen are the ones the check adds up.
    const std::string claim = std::to_string(length);
    // This run reports to the same observer and appends to its lists, so the assertions on seen
    // have to stand before it.
    EXPECT_EQ(Check(ends + kFaces, claim + " " + cells, claim).console, kAccepted)
        << path;
  }
}

TEST_F(CheckDiePathTest, ObserverSeesTheDieUpToAnIllegalStepOnly) {
  RecordingObserver seen;
  // ReadPath takes in all four cells before the die moves. StepFrom then gives 0 for b1 b1, and
  // the run ends before DieOn is told of cell 3, so two dice are seen.
  Check(std::string("a1 c1") + kFaces, "0 a1 b1 b1 c1", "0");
  EXPECT_EQ(seen.cells, "a1 b1 b1 c1 ");
  ASSERT_EQ(seen.dice.size(), 2u);
  EXPECT_EQ(seen.dice[1].index, 2);
  EXPECT_TRUE(seen.faults.empty());
}

TEST_F(CheckDiePathTest, ObserverIsToldWhereAFileFaultWasFoundAndItsToken) {
  const std::string input = std::string("a1 b1") + kFaces;
  // Three buffers' worth of blanks make the reader refill between two cells, so an offset counted
  // within the current buffer alone would come out wrong.
  const std::string blanks(3 * CheckStream::kBufferSize, ' ');
  const std::string longWord(300, 'x');
  std::string longPath = "4496";
  // The most cells a path may have. With 4 characters for the claim and 3 for each cell the text
  // is 3001 long, so after two more blanks the refused token starts at offset 3003.
  for (int i = 0; i < 999; ++i) longPath += i % 2 == 0 ? " a1" : " b1";
  struct FaultCase {
    const char* name;
    std::string input, output, answer;
    StreamRole role;
    // Bytes from 0 to the start of the bad token, or to the end of the file when nothing was left
    // to read: in "90 a1 b1x" the token b1x starts at 6. For the word of 300 letters ReadPath
    // subtracts the length of a token already cut to 255, so the reader has to stop at the cut for
    // the result to be 6.
    int64_t offset;
    std::string token;
  } const cases[] = {
      {"no claimed length", input, " \n", "90", RoleOutput, 2, ""},
      {"malformed claimed length", input, "  9O a1 b1", "90", RoleOutput, 2, "9O"},
      {"claimed length out of range", input, "\n40000 a1 b1", "90", RoleOutput, 1,
       "40000"},
      {"empty answer", input, "90 a1 b1", "", RoleAnswer, 0, ""},
      {"malformed jury length", input, "90 a1 b1", " ninety", RoleAnswer, 1, "ninety"},
      {"cell of three characters", input, "90 a1 b1x", "90", RoleOutput, 6, "b1x"},
      {"cell with a zero digit", input, "90 a1\tb0", "90", RoleOutput, 6, "b0"},
      {"cell after blanks over several buffers", input, "90 a1" + blanks + "b0 a1", "90",
       RoleOutput, static_cast<int64_t>(5 + blanks.size()), "b0"},
      {"word too long, cut", input, "90 a1 " + longWord, "90", RoleOutput, 6,
       std::string(255, 'x')},
      {"1000th cell, refused unseen", "a1 a1 1 2 3 4 5 6", longPath + "  !!", "4496",
       RoleOutput, static_cast<int64_t>(longPath.size() + 2), ""},
      {"bad start cell", "a0 b1 1 2 3 4 5 6", "90 a1 b1", "90", RoleInput, 0, "a0"},
      {"bad end cell", "a1  b0 1 2 3 4 5 6", "90 a1 b1", "90", RoleInput, 4, "b0"},
      {"input shorter than its cells", "a1 b", "90 a1 b1", "90", RoleInput, 4, ""},
      {"face number not a number", "a1 b1 1 2 x 4 5 6", "90 a1 b1", "90", RoleInput, 10,
       "x"},
      {"input with five faces", "a1 b1 1 2 3 4 5", "90 a1 b1", "90", RoleInput, 15, ""},
  };
  // Where the file's blocks end must not show.
  for (size_t chunk : {size_t{1}, size_t{7}, SIZE_MAX}) {
    for (const FaultCase& c : cases) {
      RecordingObserver seen;
      // The steps of Check are written out here because readChunk is set between Restart and the
      // run.
      Restart();
      machine.readChunk = chunk;
      AddFile("input.txt", c.input);
      AddFile("output.txt", c.output);
      AddFile("answer.txt", c.answer);
      machine.arguments = {"input.txt", "output.txt", "answer.txt"};
      Run(RunChecker);
      ASSERT_EQ(seen.faults.size(), 1u) << c.name << ", chunk " << chunk;
      EXPECT_EQ(seen.faults[0].role, c.role) << c.name;
      EXPECT_EQ(seen.faults[0].offset, c.offset) << c.name << ", chunk " << chunk;
      EXPECT_EQ(seen.faults[0].token, c.token) << c.name;
    }
  }
}

TEST_F(CheckDiePathTest, ObserverIsToldWhereAFailedReadLeftTheOutput) {
  // A block that fails gives none of its bytes. With blocks of 3 and a failure at byte 4, the
  // first block brings 3 bytes and the second fails, so the offset is 3; with blocks of 1 the four
  // bytes before it arrive, and with one large block none do.
  struct ReadCase {
    size_t chunk;
    size_t failsAt;
    int64_t offset;  // the bytes read before the failed read
  } const cases[] = {{SIZE_MAX, 4, 0}, {1, 0, 0}, {1, 4, 4}, {3, 4, 3}};
  for (const ReadCase& c : cases) {
    RecordingObserver seen;
    Restart();
    machine.readChunk = c.chunk;
    AddFile("input.txt", std::string("a1 b1") + kFaces);
    AddFile("output.txt", "90 a1 b1");
    machine.files["output.txt"].readFailsAt = c.failsAt;
    AddFile("answer.txt", "90");
    machine.arguments = {"input.txt", "output.txt", "answer.txt"};
    // A failed read is not blamed on the contestant, although the file is the output.
    EXPECT_EQ(Run(RunChecker), 5);
    ASSERT_EQ(seen.faults.size(), 1u) << c.chunk << " " << c.failsAt;
    EXPECT_EQ(seen.faults[0].role, RoleOutput);
    EXPECT_EQ(seen.faults[0].offset, c.offset) << c.chunk << " " << c.failsAt;
  }
}

TEST_F(CheckDiePathTest, ObserverIsToldWhichTestFileIsMissing) {
  struct MissingCase {
    const char* missing;
    StreamRole role;
  } const cases[] = {
      {"input.txt", RoleInput}, {"output.txt", RoleOutput}, {"answer.txt", RoleAnswer}};
  for (const MissingCase& c : cases) {
    RecordingObserver seen;
    Restart();
    // The output, when present, holds a1 where the claimed length belongs, so a run that began
    // reading it before finding the input or the answer missing would report the wrong role.
    for (const char* name : {"input.txt", "output.txt", "answer.txt"})
      if (std::string(name) != c.missing) AddFile(name, "a1 b1 1 2 3 4 5 6");
    machine.arguments = {"input.txt", "output.txt", "answer.txt"};
    Run(RunChecker);
    ASSERT_EQ(seen.faults.size(), 1u) << c.missing;
    EXPECT_EQ(seen.faults[0].role, c.role) << c.missing;
    EXPECT_EQ(seen.faults[0].offset, 0) << c.missing;
  }
}

TEST_F(CheckDiePathTest, VerdictsInTheirOrder) {
  const std::string input = std::string("a1 c1") + kFaces;
  // A claim of 0 against a jury's 0 passes the first comparison and leaves the path itself to be
  // judged, since the sum is compared after the ends and the steps. A row may break two rules to
  // pin their order: b1 c2 c1 starts wrongly and also moves diagonally, and the ends win.
  struct VerdictCase {
    const char* name;
    std::string input, output, answer;
    int status;
    std::string console;
  } const cases[] = {
      {"accepted", input, "120 a1 b1 c1", "120", 0, kAccepted},
      {"jury's length above the real one", input, "120 a1 b1 c1", "130", 5,
       Verdict("ОШИБКА", "Ого!")},
      {"wrong sum", input, "110 a1 b1 c1", "120", 1,
       Verdict("WA Неверный ответ", "Сумма не равна реальной длине пути")},
      {"claim above the jury's, path unread", input, "121 junk", "120", 1,
       Verdict("WA Неверный ответ", "слишком длинный путь")},
      {"bad cell", input, "0 a1 b0", "0", 2,
       Verdict("PE Неверный формат вывода", "неверный формат вывода")},
      {"one cell", "a1 a1 1 2 3 4 5 6", "0 a1", "0", 1,
       Verdict("WA Неверный ответ", "слишком короткий путь")},
      {"wrong start, ends tested before steps", input, "0 b1 c2 c1", "0", 1,
       Verdict("WA Неверный ответ", "Неверное начало или конец пути")},
      {"diagonal step", input, "0 a1 b2 c1", "0", 1,
       Verdict("WA Неверный ответ", "Кубик так не ходит!")},
      {"same cell twice", input, "0 a1 a1 b1 c1", "0", 1,
       Verdict("WA Неверный ответ", "Кубик так не ходит!")},
      {"extra output after a valid path is a bad cell", input,
       "120 a1 b1 c1 x", "120", 2,
       Verdict("PE Неверный формат вывода", "неверный формат вывода")},
  };
  for (const VerdictCase& c : cases) {
    Outcome outcome = Check(c.input, c.output, c.answer);
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(outcome.console, c.console) << c.name;
  }
}

TEST_F(CheckDiePathTest, CellTokensOfTheWrongForm) {
  // These sit just outside the ranges or far from them: { gives letter 27, the digits 0 and : give
  // 0 and 10, and A gives -31, which the unsigned comparison in IsCell turns into a large number.
  // a10 fails earlier, on its length of 3.
  for (const char* token : {"a0", "A1", "a10", "1a", "aa", "{1", "a:"}) {
    Outcome outcome = Check(std::string("a1 b1") + kFaces,
                            std::string("0 a1 ") + token, "0");
    EXPECT_EQ(outcome.console,
              Verdict("PE Неверный формат вывода", "неверный формат вывода"))
        << token;
  }
  // z9 is a real cell: the path fails only later, on its ends.
  EXPECT_EQ(Check(std::string("a1 b1") + kFaces, "0 a1 z9", "0").console,
            Verdict("WA Неверный ответ", "Неверное начало или конец пути"));
}

TEST_F(CheckDiePathTest, NineHundredNinetyNineCellsAndNoMore) {
  // Back and forth between a1 and b1, scoring faces 5 and 4 by turns.
  std::string path;
  for (int i = 0; i < 999; ++i) path += i % 2 == 0 ? " a1" : " b1";
  // Faces count as themselves here, so the length is 500 * 5 + 499 * 4 = 4496. With kFaces it
  // would be 44960, more than the 40000 that another test expects to be refused as a claim.
  const char* input = "a1 a1 1 2 3 4 5 6";
  // The claim equals the jury's, so the refusal in the second run comes from the count of cells
  // and not from the first comparison, whose message reads the same.
  EXPECT_EQ(Check(input, "4496" + path, "4496").console, kAccepted);
  // A 1000th token is refused whatever it holds.
  EXPECT_EQ(Check(input, "4496" + path + " !!", "4496").console,
            Verdict("WA Неверный ответ", "слишком длинный путь"));
}

TEST_F(CheckDiePathTest, EarlyVerdictLeavesABrokenInputUnread) {
  // Either input would fail if read, as it holds fewer than the four characters of two cells. This
  // run stops at a path of no cells, the next at a claim of 9 against 7.
  EXPECT_EQ(Check("a", "5 \r\n", "7").console,
            Verdict("WA Неверный ответ", "слишком короткий путь"));
  EXPECT_EQ(Check("", "9 a1 b1", "7").console,
            Verdict("WA Неверный ответ", "слишком длинный путь"));
}

TEST_F(CheckDiePathTest, InputCellThatNoPathCellCanEqualIsTheTestsFault) {
  const std::string failure =
      Verdict("ОШИБКА", "Неверная клетка во входном файле (input.txt)");
  // CheckPath takes two characters for each end and skips blanks only between them, so a1c0 splits
  // into a1 and c0 and fails on the digit 0, while a leading blank shifts both cells.
  struct CellCase {
    std::string input;
    const char* output;
  } const cases[] = {
      {"A1 c1", "120 a1 b1 c1"},
      {"a0 c1", "120 a1 b1 c1"},
      {"a1 c:", "120 a1 b1 c1"},
      {"a1 {1", "120 a1 b1 c1"},
      {"a1c0", "120 a1 b1 c1"},
      // Read out of step, the cells are " a" and "1 ".
      {" a1 c1", "120 a1 b1 c1"},
      // Found right after the cells: the face numbers are never read.
      {"a1 C1 junk", "120 a1 b1 c1"},
      // The path's own faults come later and do not hide it.
      {"a1 c\x85", "0 a1 b2"},
  };
  for (const CellCase& c : cases) {
    Outcome outcome = Check(c.input + kFaces, c.output, "120");
    EXPECT_EQ(outcome.status, 5) << c.input;
    EXPECT_EQ(outcome.console, failure) << c.input;
  }
  // What ends the run before the input is read still ends it first.
  EXPECT_EQ(Check("A1 c1", "121 a1 b1 c1", "120").console,
            Verdict("WA Неверный ответ", "слишком длинный путь"));
  EXPECT_EQ(Check("A1 c1", "120 a1", "120").console,
            Verdict("WA Неверный ответ", "слишком короткий путь"));
  EXPECT_EQ(Check("A1 c1", "120 a1 B1", "120").console,
            Verdict("PE Неверный формат вывода", "неверный формат вывода"));
}

TEST_F(CheckDiePathTest, OnlyTheFourUnitStepsAreRollsAnywhereOnTheBoard) {
  // Counts from 0, unlike LetterIndex and DigitIndex: cell(0, 0) is a1 and cell(25, 8) is z9.
  auto cell = [](int letter, int digit) {
    return std::string{static_cast<char>('a' + letter),
                       static_cast<char>('1' + digit)};
  };
  // From the start, each roll scores face 5 then the face it brings down,
  // as the worked lengths show.
  struct Roll {
    int letters, digits, length;
  } const rolls[] = {{1, 0, 90}, {0, 1, 70}, {0, -1, 60}, {-1, 0, 110}};
  // The 51 by 17 changes cover any pair of cells on the board. The four rolls are tried from every
  // place they fit, 866 runs in all, and the other 863 changes, staying put among them, once each.
  for (int letters = -25; letters <= 25; ++letters) {
    for (int digits = -8; digits <= 8; ++digits) {
      const Roll* roll = nullptr;
      for (const Roll& r : rolls)
        if (r.letters == letters && r.digits == digits) roll = &r;
      // Every place on the board the step fits, for a roll; for any other
      // step the corner it starts from.
      int fromLetter = letters < 0 ? -letters : 0;
      int fromDigit = digits < 0 ? -digits : 0;
      // Keeps both cells on the board: for one letter up l runs from 0 to 24, for one down from 1
      // to 25. Without a roll the last place equals the first, so the loops run once.
      int lastLetter = roll != nullptr ? 25 - (letters > 0 ? letters : 0) : fromLetter;
      int lastDigit = roll != nullptr ? 8 - (digits > 0 ? digits : 0) : fromDigit;
      for (int l = fromLetter; l <= lastLetter; ++l) {
        for (int d = fromDigit; d <= lastDigit; ++d) {
          std::string from = cell(l, d), to = cell(l + letters, d + digits);
          std::string input = from + " " + to + kFaces;
          std::string path = from + " " + to;
          SCOPED_TRACE(path);
          if (roll != nullptr) {
            std::string length = std::to_string(roll->length);
            EXPECT_EQ(Check(input, length + " " + path, length).console,
                      kAccepted);
          } else {
            // The input names the path's own ends, so the ends test passes and the step is what
            // fails, before the claim of 0 is compared with any sum.
            EXPECT_EQ(Check(input, "0 " + path, "1000").console,
                      Verdict("WA Неверный ответ", "Кубик так не ходит!"));
          }
        }
      }
    }
  }
}

TEST_F(CheckDiePathTest, EndsMustMatchInBothLetterAndDigit) {
  // Each wrong end shares its letter or its digit with the right one.
  const std::string input = std::string("a1 c1") + kFaces;
  // The steps here are all legal rolls, and each path fails just one of the four comparisons of
  // the ends: in turn the end's letter, the end's digit, the start's digit and the start's letter.
  for (const char* path : {"a1 b1", "a1 b1 c1 c2", "a2 b2 c2 c1", "b1 c1"}) {
    EXPECT_EQ(Check(input, std::string("0 ") + path, "0").console,
              Verdict("WA Неверный ответ", "Неверное начало или конец пути"))
        << path;
  }
}

TEST_F(CheckDiePathTest, ClaimAboveTheRealLengthIsAWrongSum) {
  // The jury's 130 lets the claim of 121 past the first comparison; the
  // path's real length is 120.
  EXPECT_EQ(Check(std::string("a1 c1") + kFaces, "121 a1 b1 c1", "130").console,
            Verdict("WA Неверный ответ", "Сумма не равна реальной длине пути"));
}

TEST_F(CheckDiePathTest, StreamFaultsByWhoseFileItIs) {
  const std::string input = std::string("a1 b1") + kFaces;
  // The same fault has status 2 and a plain message in the contestant's output, but status 5 and
  // the file's name after the message in the answer or the input.
  struct FaultCase {
    const char* name;
    std::string input, output, answer;
    int status;
    std::string console;
  } const cases[] = {
      {"no claimed length", input, " \n", "90", 2,
       Verdict("PE Неверный формат вывода",
               "Неожиданный конец файла, ожидалось целое число")},
      {"malformed claimed length", input, "9O a1 b1", "90", 2,
       Verdict("PE Неверный формат вывода",
               "Вместо \"9O\" ожидалось целое число")},
      {"claimed length out of range", input, "40000 a1 b1", "90", 2,
       Verdict("PE Неверный формат вывода",
               "Слишком большое число (ожидалось Integer)")},
      {"empty answer", input, "90 a1 b1", "", 5,
       Verdict("ОШИБКА",
               "Неожиданный конец файла, ожидалось целое число (answer.txt)")},
      {"malformed jury length", input, "90 a1 b1", "ninety", 5,
       Verdict("ОШИБКА",
               "Вместо \"ninety\" ожидалось целое число (answer.txt)")},
      {"input shorter than its cells", "a1 b", "90 a1 b1", "90", 5,
       Verdict("ОШИБКА", "Чтение после конца файла (input.txt)")},
      {"input with five faces", "a1 b1 1 2 3 4 5", "90 a1 b1", "90", 5,
       Verdict("ОШИБКА",
               "Неожиданный конец файла, ожидалось целое число (input.txt)")},
  };
  for (const FaultCase& c : cases) {
    Outcome outcome = Check(c.input, c.output, c.answer);
    EXPECT_EQ(outcome.status, c.status) << c.name;
    EXPECT_EQ(outcome.console, c.console) << c.name;
  }
}

TEST_F(CheckDiePathTest, MissingAnswerFileIsTheJurysFault) {
  // Check would add all three files, so this run is set up by hand.
  Restart();
  AddFile("input.txt", std::string("a1 b1") + kFaces);
  AddFile("output.txt", "90 a1 b1");
  machine.arguments = {"input.txt", "output.txt", "answer.txt"};
  EXPECT_EQ(Run(RunChecker), 5);
  EXPECT_EQ(machine.consoleText,
            Verdict("ОШИБКА", "Отсутствует файл answer.txt"));
}

}  // namespace
