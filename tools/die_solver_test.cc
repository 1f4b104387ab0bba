/*
 * Tests the path solver against a full search on tiny boards and against worked cases on larger
 * ones. Random tests go both to BruteForce, which tries the walks recursively, and to
 * SolveDiePath; outcome, length and cell count must agree. Replays then follows the returned path
 * roll by roll, so a right length with a wrong path still fails. The search and the replay share
 * Rolled, Score and the move table, and both start from a default Orientation.
 */
#include "tools/die_solver.h"

#include <gtest/gtest.h>

#include <string>

#include "die_path/die_tables.h"
#include "tools/seeded_random.h"
#include "tools/test_text.h"

namespace {

// The die and its moves rebuilt from the rolls themselves, not from the
// transition table, so that the solver is checked against something it
// does not share.
struct Move {
  int32_t letterChange;
  int32_t digitChange;
  bool alongLetters;
  int32_t quarterTurns;
};
// Opposite moves have quarter turns that add up to four, so going there and back restores the die:
// {-1, 0} turns it once along the letters, {1, 0} three times.
constexpr Move kMoves[4] = {
    {-1, 0, true, 1}, {0, 1, false, 3}, {1, 0, true, 3}, {0, -1, false, 1}};

// The die is taken by value, so the caller's orientation stays as it was for the other moves it
// tries.
Orientation Rolled(Orientation die, const Move& move) {
  for (int32_t turn = 0; turn < move.quarterTurns; ++turn) {
    if (move.alongLetters)
      RollAlongLetters(die);
    else
      RollAlongDigits(die);
  }
  return die;
}

int64_t Score(const DieTest& test, const Orientation& die) {
  return test.faceNumbers[die.FaceAt(kScoredPosition) - 1];
}

// The length and the cell count mean something only when found is true.
struct BruteForceBest {
  bool found = false;
  int64_t length = 0;
  int32_t cells = 0;
};

// Every walk of up to cellLimit cells, one by one.
void Explore(const DieTest& test, BoardSize board, int32_t cellLimit,
             BoardCell cell, const Orientation& die, int32_t cells,
             int64_t length, BruteForceBest* best) {
  // The start counts as a cell, so where start and end are the same cell, standing still is no
  // path. Equal lengths go to the walk of fewer cells.
  if (cells >= 2 && cell == test.end &&
      (!best->found || length < best->length ||
       (length == best->length && cells < best->cells)))
    *best = BruteForceBest{true, length, cells};
  // Stands after the check above, so that a walk of exactly cellLimit cells still counts. Reaching
  // the end does not stop the walk, since negative faces can make a longer one better.
  if (cells == cellLimit) return;
  for (const Move& move : kMoves) {
    BoardCell next{cell.letter + move.letterChange, cell.digit + move.digitChange};
    if (!board.Holds(next)) continue;
    Orientation rolled = Rolled(die, move);
    Explore(test, board, cellLimit, next, rolled, cells + 1,
            length + Score(test, rolled), best);
  }
}

BruteForceBest BruteForce(const DieTest& test, BoardSize board, int32_t cellLimit) {
  BruteForceBest best;
  // Explore stops where the count equals the limit. It starts from 1, so a limit of 0 would never
  // be met.
  if (cellLimit >= 1)
    Explore(test, board, cellLimit, test.start, Orientation{}, 1,
            Score(test, Orientation{}), &best);
  return best;
}

// The path's real length, or a failure naming what is wrong with it.
testing::AssertionResult Replays(const DieTest& test, BoardSize board,
                                 int32_t cellLimit, const DiePath& path) {
  const size_t count = path.cells.size();
  // Also keeps front() and back() below from being called on an empty path.
  if (count < 2 || count > static_cast<size_t>(cellLimit))
    return testing::AssertionFailure() << count << " cells";
  if (!(path.cells.front() == test.start) || !(path.cells.back() == test.end))
    return testing::AssertionFailure() << "wrong start or end";
  Orientation die;
  int64_t length = Score(test, die);
  for (size_t k = 1; k < count; ++k) {
    const BoardCell from = path.cells[k - 1];
    const BoardCell to = path.cells[k];
    if (!board.Holds(to)) return testing::AssertionFailure() << "off the board";
    // Stays null when the step is a jump, a diagonal or no move at all; the four moves differ, so
    // at most one can match.
    const Move* taken = nullptr;
    for (const Move& move : kMoves)
      if (to.letter - from.letter == move.letterChange &&
          to.digit - from.digit == move.digitChange)
        taken = &move;
    if (taken == nullptr)
      return testing::AssertionFailure() << "no roll from cell " << k;
    die = Rolled(die, *taken);
    length += Score(test, die);
  }
  if (length != path.length)
    return testing::AssertionFailure()
           << "claims " << path.length << ", replays to " << length;
  return testing::AssertionSuccess();
}

// Small enough to search in full: at a limit of 9 cells a walk has 8 rolls of at most four
// choices, so at most 4^8 = 65536 walks of that length. The 1x1 board allows no roll and so has no
// path.
constexpr BoardSize kTinyBoards[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1},
                                     {1, 3}, {2, 3}, {3, 2}, {3, 3}};

struct FaceRange {
  int32_t lowest;
  int32_t highest;
};
// Negative faces make loops pay; zeros make many paths tie.
constexpr FaceRange kFaceRanges[] = {
    {-32768, 32767}, {-3, 3}, {0, 2}, {-1, 9}, {1, 100}};

TEST(DieSolverTest, AgreesWithEveryWalkOnTinyBoards) {
  SeededRandom random(20240611);
  for (int32_t round = 0; round < 10000; ++round) {
    const BoardSize board = kTinyBoards[random.Between(0, std::size(kTinyBoards) - 1)];
    const FaceRange faces = kFaceRanges[random.Between(0, std::size(kFaceRanges) - 1)];
    // A limit of 1 is drawn too, where no path can exist.
    const int32_t cellLimit = static_cast<int32_t>(random.Between(1, 9));
    DieTest test;
    test.start = BoardCell{static_cast<int32_t>(random.Between(1, board.letterCount)),
                           static_cast<int32_t>(random.Between(1, board.digitCount))};
    // One time in four the end is set to the start, so that round trips come up often on the
    // larger boards as well.
    test.end = random.Between(0, 3) == 0
                   ? test.start
                   : BoardCell{static_cast<int32_t>(random.Between(1, board.letterCount)),
                               static_cast<int32_t>(random.Between(1, board.digitCount))};
    for (int32_t& number : test.faceNumbers)
      number = static_cast<int32_t>(random.Between(faces.lowest, faces.highest));
    SCOPED_TRACE(testing::Message()
                 << "round " << round << ": board " << board.letterCount << "x"
                 << board.digitCount << ", limit " << cellLimit << ", test "
                 << FormatTestInput(test));

    const BruteForceBest expected = BruteForce(test, board, cellLimit);
    DiePath path;
    const SolveOutcome outcome = SolveDiePath(test, board, cellLimit, &path);
    if (!expected.found) {
      EXPECT_EQ(outcome, SolveNoPath);
      continue;
    }
    // Stops here on a wrong outcome, since the checks below read the path.
    ASSERT_EQ(outcome, SolveFound);
    EXPECT_EQ(path.length, expected.length);
    EXPECT_EQ(path.cells.size(), static_cast<size_t>(expected.cells))
        << "not the fewest cells among the best paths";
    EXPECT_TRUE(Replays(test, board, cellLimit, path));
  }
}

// With the same number on every face the length is that number times the cell count, however the
// die turns.
DieTest TestOf(BoardCell start, BoardCell end, int32_t every) {
  DieTest test;
  test.start = start;
  test.end = end;
  for (int32_t& number : test.faceNumbers) number = every;
  return test;
}

struct LimitCase {
  const char* label;
  DieTest test;
  int64_t length;
  size_t cells;
};

// Where every cell costs less than nothing, the best path is the longest
// that the parity of the board allows.
TEST(DieSolverTest, TheCellLimitDecidesWhenEveryCellPays) {
  // Each roll changes letter + digit by one. A way back to the start therefore takes an even
  // number of rolls and an odd number of cells, 999 at most; a neighbour takes an even number,
  // 998. The far corner is 25 + 8 = 33 steps away, odd again, so 998 cells and -32768 * 998 =
  // -32702464.
  const LimitCase cases[] = {
      {"back to the start: an odd count", TestOf({1, 1}, {1, 1}, -1), -999, 999},
      {"to a neighbour: an even count", TestOf({1, 1}, {2, 1}, -1), -998, 998},
      {"far corner, steepest faces: an even count", TestOf({1, 1}, {26, 9}, -32768),
       -32768LL * 998, 998},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.label);
    DiePath path;
    ASSERT_EQ(SolveDiePath(c.test, BoardSize{}, kPathCellLimit, &path), SolveFound);
    EXPECT_EQ(path.length, c.length);
    EXPECT_EQ(path.cells.size(), c.cells);
    EXPECT_TRUE(Replays(c.test, BoardSize{}, kPathCellLimit, path));
  }
}

TEST(DieSolverTest, ComingBackNeedsThreeCells) {
  DieTest test = TestOf({1, 1}, {1, 1}, 0);
  const int32_t faces[6] = {10, 20, 30, 40, 50, 60};
  for (int32_t face = 1; face <= 6; ++face) test.faceNumbers[face - 1] = faces[face - 1];
  DiePath path;
  // On two cells the die can only go back and forth, and with positive faces the first return is
  // the shortest. The die is back in its first orientation there, so 140 is twice the start's
  // score plus the score on b1.
  ASSERT_EQ(SolveDiePath(test, BoardSize{2, 1}, kPathCellLimit, &path), SolveFound);
  EXPECT_EQ(FormatContestantOutput(path), "140\na1 b1 a1\n");
  EXPECT_EQ(SolveDiePath(test, BoardSize{2, 1}, 2, &path), SolveNoPath);
}

TEST(DieSolverTest, RefusesCellsOffTheBoard) {
  DiePath path;
  // The first call has its start off the board, the letter 3 of 2; the second its end, the digit 5
  // of 4.
  EXPECT_EQ(SolveDiePath(TestOf({3, 1}, {1, 1}, 1), BoardSize{2, 9}, kPathCellLimit, &path),
            SolveOffBoard);
  EXPECT_EQ(SolveDiePath(TestOf({1, 1}, {1, 5}, 1), BoardSize{26, 4}, kPathCellLimit, &path),
            SolveOffBoard);
}

}  // namespace
