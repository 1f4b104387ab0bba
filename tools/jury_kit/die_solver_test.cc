/*
 * Holds SolveDiePath to answers found by two slower searches that roll the die themselves. Explore
 * enumerates the walks for limits up to 7 cells, and LayeredSearch covers the full kMaxPathCells;
 * both score with Rolled and Score and pick the winner through Keep, so they share one rule for
 * ties. Replays then walks the solver's own cells again and adds up their length, since a right
 * length could come with a wrong path. RandomCase draws tests from fixed seeds, and hand-made
 * cases cover the cell limit, the return to the start and cells off the board.
 */
#include "tools/jury_kit/die_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "die_path/die_tables.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/seeded_random.h"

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
// Three quarter turns one way equal one turn back, so the two letter moves undo each other, as do
// the two digit moves: rolling from a1 to b1 and back restores the die.
constexpr Move kMoves[4] = {
    {-1, 0, true, 1}, {0, 1, false, 3}, {1, 0, true, 3}, {0, -1, false, 1}};

Orientation Rolled(Orientation die, const Move& move) {
  for (int32_t turn = 0; turn < move.quarterTurns; ++turn) {
    if (move.alongLetters)
      RollAlongLetters(die);
    else
      RollAlongDigits(die);
  }
  return die;
}

// Faces are numbered from 1 and the array from 0, hence the - 1. The result is 64 bits wide so
// that sums along a walk are too.
int64_t Score(const DieCase& test, const Orientation& die) {
  return test.faceNumbers[die.FaceAt(kScoredPosition) - 1];
}

struct BestWalk {
  // Tells no walk at all from a walk whose length is 0, which zero or mixed faces can produce.
  bool found = false;
  int64_t length = 0;
  int32_t cells = 0;
};

// An equal length wins only with fewer cells, the solver's own tie rule: length 5 over 4 cells
// replaces 5 over 6, while 5 over 8 changes nothing.
void Keep(BestWalk* best, int64_t length, int32_t cells) {
  if (!best->found || length < best->length ||
      (length == best->length && cells < best->cells))
    *best = BestWalk{true, length, cells};
}

// Every walk of up to cellLimit cells, one by one.
void Explore(const DieCase& test, int32_t cellLimit, BoardCell cell,
             const Orientation& die, int32_t cells, int64_t length, BestWalk* best) {
  // One cell is no path, so a start equal to the end counts only after the die has left and come
  // back. The walk goes on past the end cell, because with negative faces more cells can give a
  // lower length.
  if (cells >= 2 && cell == test.end) Keep(best, length, cells);
  // The cell stood on is already counted. At most four rolls leave a cell, so limit 7 means at
  // most 4^6 = 4096 full walks for a test.
  if (cells == cellLimit) return;
  for (const Move& move : kMoves) {
    BoardCell next{cell.letter + move.letterChange, cell.digit + move.digitChange};
    if (!OnBoard(next)) continue;
    Orientation rolled = Rolled(die, move);
    Explore(test, cellLimit, next, rolled, cells + 1, length + Score(test, rolled), best);
  }
}

// The start is cell 1 and its score is in the length before any roll.
BestWalk BruteForce(const DieCase& test, int32_t cellLimit) {
  BestWalk best;
  Explore(test, cellLimit, test.start, Orientation{}, 1, Score(test, Orientation{}), &best);
  return best;
}

// The least walk of up to 999 cells, layer by layer over every state, with
// orientations numbered here as the rolls first meet them.
BestWalk LayeredSearch(const DieCase& test) {
  std::vector<Orientation> dice = {Orientation{}};
  std::vector<std::vector<size_t>> rolledTo;
  // The list grows while this loop runs, which ends once no roll gives an orientation not yet
  // listed. Indices survive push_back moving the storage; iterators and references would not.
  for (size_t i = 0; i < dice.size(); ++i) {
    rolledTo.emplace_back();
    for (const Move& move : kMoves) {
      Orientation rolled = Rolled(dice[i], move);
      size_t found = static_cast<size_t>(std::find(dice.begin(), dice.end(), rolled) - dice.begin());
      if (found == dice.size()) dice.push_back(rolled);
      rolledTo[i].push_back(found);
    }
  }
  constexpr int64_t kNone = std::numeric_limits<int64_t>::max();
  // Cell b3 with die 0 gets ((2 - 1) * 9 + (3 - 1)) * dice.size() = 11 * dice.size().
  auto state = [&](BoardCell cell, size_t die) {
    return (static_cast<size_t>(cell.letter - 1) * kDigitCount +
            static_cast<size_t>(cell.digit - 1)) * dice.size() + die;
  };
  std::vector<int64_t> layer(kLetterCount * kDigitCount * dice.size(), kNone);
  layer[state(test.start, 0)] = Score(test, dice[0]);
  BestWalk best;
  for (int32_t cells = 2; cells <= kMaxPathCells; ++cells) {
    // Starts empty for every cell count, so that it holds walks of exactly this many cells and
    // none left from the count before.
    std::vector<int64_t> next(layer.size(), kNone);
    for (int32_t letter = 1; letter <= kLetterCount; ++letter)
      for (int32_t digit = 1; digit <= kDigitCount; ++digit)
        for (size_t die = 0; die < dice.size(); ++die) {
          int64_t length = layer[state({letter, digit}, die)];
          // Adding a positive score to kNone would overflow, and adding a negative one would pass
          // for a real length.
          if (length == kNone) continue;
          for (size_t m = 0; m < 4; ++m) {
            BoardCell to{letter + kMoves[m].letterChange, digit + kMoves[m].digitChange};
            if (!OnBoard(to)) continue;
            size_t rolled = rolledTo[die][m];
            int64_t& target = next[state(to, rolled)];
            target = std::min(target, length + Score(test, dice[rolled]));
          }
        }
    layer.swap(next);
    // The end is looked at in every layer up to the limit, with no early stop, so a solver that
    // stopped too soon would show up here.
    for (size_t die = 0; die < dice.size(); ++die)
      if (layer[state(test.end, die)] != kNone)
        Keep(&best, layer[state(test.end, die)], cells);
  }
  return best;
}

// The path's real length, or a failure naming what is wrong with it.
testing::AssertionResult Replays(const DieCase& test, int32_t cellLimit,
                                 const DiePath& path) {
  const size_t count = path.cells.size();
  if (count < 2 || count > static_cast<size_t>(cellLimit))
    return testing::AssertionFailure() << count << " cells";
  if (!(path.cells.front() == test.start) || !(path.cells.back() == test.end))
    return testing::AssertionFailure() << "wrong start or end";
  Orientation die;
  int64_t length = Score(test, die);
  for (size_t k = 1; k < count; ++k) {
    const BoardCell from = path.cells[k - 1];
    const BoardCell to = path.cells[k];
    if (!OnBoard(to)) return testing::AssertionFailure() << "off the board";
    // The four changes differ, so at most one move fits. A cell repeated in place or a jump of two
    // cells fits none and fails below.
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

struct FaceRange {
  int32_t lowest;
  int32_t highest;
};
// Negative faces make loops pay; zeros make many paths tie.
constexpr FaceRange kFaceRanges[] = {
    {-32768, 32767}, {-3, 3}, {0, 2}, {-1, 9}, {1, 100}, {-40, -20}};

BoardCell RandomCell(SeededRandom& random) {
  // Half of them by an edge, where the board cuts rolls off.
  BoardCell cell{static_cast<int32_t>(random.Between(1, kLetterCount)),
                 static_cast<int32_t>(random.Between(1, kDigitCount))};
  switch (random.Between(0, 3)) {
    case 0: cell.letter = random.Between(0, 1) == 0 ? 1 : kLetterCount; break;
    case 1: cell.digit = random.Between(0, 1) == 0 ? 1 : kDigitCount; break;
    default: break;
  }
  return cell;
}

DieCase RandomCase(SeededRandom& random, int32_t nearness) {
  const FaceRange faces = kFaceRanges[random.Between(0, std::size(kFaceRanges) - 1)];
  DieCase test;
  test.start = RandomCell(random);
  test.end = test.start;
  // One case in four keeps the end on the start, to test closed walks. Otherwise the clamp keeps
  // the end on the board: letter 2 with an offset of -3 gives -1, which becomes 1.
  if (random.Between(0, 3) != 0) {
    // Near enough that a short walk can get there.
    test.end.letter = std::clamp<int32_t>(
        test.start.letter + static_cast<int32_t>(random.Between(-nearness, nearness)),
        1, kLetterCount);
    test.end.digit = std::clamp<int32_t>(
        test.start.digit + static_cast<int32_t>(random.Between(-nearness, nearness)),
        1, kDigitCount);
  }
  for (int32_t& number : test.faceNumbers)
    number = static_cast<int32_t>(random.Between(faces.lowest, faces.highest));
  return test;
}

TEST(DieSolverTest, AgreesWithEveryWalkOfFewCells) {
  SeededRandom random(20240611);
  for (int32_t round = 0; round < 3000; ++round) {
    // Limit 1 allows no path at all. A nearness of 3 puts the end at most 3 + 3 = 6 rolls away,
    // just within 7 cells; lower limits or the wrong parity give the cases without a path.
    const int32_t cellLimit = static_cast<int32_t>(random.Between(1, 7));
    const DieCase test = RandomCase(random, 3);
    SCOPED_TRACE(testing::Message() << "round " << round << ", limit " << cellLimit
                                    << ", test " << FormatCaseInput(test));
    const BestWalk expected = BruteForce(test, cellLimit);
    DiePath path;
    const SolveOutcome outcome = SolveDiePath(test, &path, cellLimit);
    if (!expected.found) {
      EXPECT_EQ(outcome, SolveNoPath);
      continue;
    }
    ASSERT_EQ(outcome, SolveFound);
    EXPECT_EQ(path.length, expected.length);
    EXPECT_EQ(path.cells.size(), static_cast<size_t>(expected.cells))
        << "not the fewest cells among the best paths";
    EXPECT_TRUE(Replays(test, cellLimit, path));
  }
}

TEST(DieSolverTest, AgreesWithAPlainLayeredSearchOverWholePaths) {
  SeededRandom random(7);
  for (int32_t round = 0; round < 12; ++round) {
    // An offset of up to 30 can span all 26 letters. Opposite corners are 25 + 8 = 33 rolls apart,
    // or 34 cells, far below the limit, so a path must be found in every round.
    const DieCase test = RandomCase(random, 30);
    SCOPED_TRACE(testing::Message() << "round " << round << ", test "
                                    << FormatCaseInput(test));
    const BestWalk expected = LayeredSearch(test);
    DiePath path;
    ASSERT_EQ(SolveDiePath(test, &path), SolveFound);
    EXPECT_EQ(path.length, expected.length);
    EXPECT_EQ(path.cells.size(), static_cast<size_t>(expected.cells));
    EXPECT_TRUE(Replays(test, kMaxPathCells, path));
  }
}

// With all six faces equal the orientation stops mattering: the length is the cell count times
// that number.
DieCase CaseOf(BoardCell start, BoardCell end, int32_t every) {
  DieCase test;
  test.start = start;
  test.end = end;
  for (int32_t& number : test.faceNumbers) number = every;
  return test;
}

struct LimitCase {
  const char* label;
  DieCase test;
  int64_t length;
  size_t cells;
};

// Where every cell costs less than nothing, the best path is the longest
// that the parity of the cells allows.
TEST(DieSolverTest, TheCellLimitDecidesWhenEveryCellPays) {
  // Each roll changes letter + digit by one. From a1 to z9 takes an odd number of rolls, 33 at
  // least, so the cell count is even: the largest up to 999 is 998, and the length is -32768 * 998
  // = -32702464.
  const LimitCase cases[] = {
      {"back to the start: an odd count", CaseOf({1, 1}, {1, 1}, -1), -999, 999},
      {"to a neighbour: an even count", CaseOf({1, 1}, {2, 1}, -1), -998, 998},
      {"far corner, steepest faces: an even count", CaseOf({1, 1}, {26, 9}, -32768),
       -32768LL * 998, 998},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.label);
    DiePath path;
    ASSERT_EQ(SolveDiePath(c.test, &path), SolveFound);
    EXPECT_EQ(path.length, c.length);
    EXPECT_EQ(path.cells.size(), c.cells);
    EXPECT_TRUE(Replays(c.test, kMaxPathCells, path));
  }
}

TEST(DieSolverTest, ComingBackNeedsThreeCells) {
  DieCase test = CaseOf({1, 1}, {1, 1}, 0);
  const int32_t faces[6] = {10, 20, 30, 40, 50, 60};
  std::copy(std::begin(faces), std::end(faces), test.faceNumbers);
  DiePath path;
  ASSERT_EQ(SolveDiePath(test, &path), SolveFound);
  // Rolling out and straight back restores the die, so in 120 the start's number counts twice and
  // the neighbour's once.
  EXPECT_EQ(FormatContestantOutput(path), "120\na1 a2 a1\n");
  // A return needs an odd count of cells, and one cell is no path, so nothing fits into two.
  EXPECT_EQ(SolveDiePath(test, &path, 2), SolveNoPath);
}

TEST(DieSolverTest, RefusesCellsOffTheBoard) {
  DiePath path;
  // Each call puts one cell a single step outside, letter 27 after z or digit 0 before 1, and
  // keeps the other valid, so that start and end are tested separately.
  EXPECT_EQ(SolveDiePath(CaseOf({27, 1}, {1, 1}, 1), &path), SolveOffBoard);
  EXPECT_EQ(SolveDiePath(CaseOf({1, 1}, {1, 0}, 1), &path), SolveOffBoard);
}

}  // namespace
