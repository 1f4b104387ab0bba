/*
 * Finds the least length of a walk by dynamic programming over the number of cells, where a state
 * is a cell together with the die's orientation on it. WithDieMistake and WithinRectangle only
 * fill in a MistakenSearch; MistakenLength reads the changed turns, scored position, bounds and
 * cell limit from it. Each round extends every reached state by one roll, so loops are allowed and
 * the same cell may be scored repeatedly.
 */
#include "tools/jury_kit/mistaken_search.h"

#include <algorithm>
#include <vector>

#include "die_path/die_tables.h"

namespace {

// Marks a state that no walk has reached; it is tested for before a score is added.
constexpr int64_t kNeverReached = INT64_MAX / 4;
constexpr int32_t kBoardCells = kLetterCount * kDigitCount;

int32_t BoardCellIndex(BoardCell cell) {
  return (cell.letter - 1) * kDigitCount + cell.digit - 1;
}

// Orientations count from 1, so slot 0 of each cell stays unused, and the index of (kBoardCells,
// 0) is the size of the whole table.
size_t SearchStateIndex(int32_t cell, int32_t orientation) {
  return static_cast<size_t>(cell * (kOrientationCapacity + 1) + orientation);
}

bool InsideSearch(BoardCell cell, const MistakenSearch& search) {
  return cell.letter >= search.lowest.letter && cell.letter <= search.highest.letter &&
         cell.digit >= search.lowest.digit && cell.digit <= search.highest.digit;
}

}  // namespace

MistakenSearch WithDieMistake(DieMistake mistake) {
  MistakenSearch search;
  switch (mistake) {
    case DieNeverTurns:
      std::fill(search.turnsAs, search.turnsAs + 5, int8_t{0});
      break;
    case DieNorthSouthSwapped:
      // Only the die's turn is swapped; the walk still steps to the cell the direction names.
      search.turnsAs[RollToNextDigit] = RollToPreviousDigit;
      search.turnsAs[RollToPreviousDigit] = RollToNextDigit;
      break;
    case DieEastWestSwapped:
      search.turnsAs[RollToNextLetter] = RollToPreviousLetter;
      search.turnsAs[RollToPreviousLetter] = RollToNextLetter;
      break;
    case DieAxesSwapped:
      search.turnsAs[RollToNextLetter] = RollToNextDigit;
      search.turnsAs[RollToPreviousLetter] = RollToPreviousDigit;
      search.turnsAs[RollToNextDigit] = RollToNextLetter;
      search.turnsAs[RollToPreviousDigit] = RollToPreviousLetter;
      break;
    case DieTopScored:
      // Position 3 lies opposite the scored one.
      search.scoredPosition = 3;
      break;
  }
  return search;
}

// The start and the end may lie in either order. For b2 y8 and a margin of 2, letters 0..27 are
// cut to 1..26 and digits 0..10 to 1..9.
MistakenSearch WithinRectangle(const DieCase& test, int32_t margin) {
  MistakenSearch search;
  search.lowest = {std::max(1, std::min(test.start.letter, test.end.letter) - margin),
                   std::max(1, std::min(test.start.digit, test.end.digit) - margin)};
  search.highest = {
      std::min(kLetterCount, std::max(test.start.letter, test.end.letter) + margin),
      std::min(kDigitCount, std::max(test.start.digit, test.end.digit) + margin)};
  return search;
}

// *length is written only when true is returned.
bool MistakenLength(const DieCase& test, const MistakenSearch& search, int64_t* length) {
  if (!OnBoard(test.start) || !OnBoard(test.end)) return false;
  int64_t score[kOrientationCapacity + 1] = {};
  int64_t lowestScore = kNeverReached;
  for (int32_t o = 1; o <= kOrientationCapacity; ++o) {
    score[o] = test.faceNumbers[dieTables.orientations[o].FaceAt(search.scoredPosition) - 1];
    lowestScore = std::min(lowestScore, score[o]);
  }
  // The least length of a walk of the current number of cells that ends in
  // each state.
  const size_t states = SearchStateIndex(kBoardCells, 0);
  std::vector<int64_t> reached(states, kNeverReached), next(states);
  // The start's own face is paid for before the first roll.
  reached[SearchStateIndex(BoardCellIndex(test.start), kStartOrientation)] = score[kStartOrientation];
  // The start is not counted as a finished walk, so from a1 to a1 the die must leave and come
  // back.
  int64_t best = kNeverReached;
  const int32_t end = BoardCellIndex(test.end);
  for (int32_t cells = 2; cells <= search.cellLimit; ++cells) {
    std::fill(next.begin(), next.end(), kNeverReached);
    int64_t shortestWalk = kNeverReached;
    for (int32_t cell = 0; cell < kBoardCells; ++cell) {
      const BoardCell from{cell / kDigitCount + 1, cell % kDigitCount + 1};
      for (int32_t o = 1; o <= kOrientationCapacity; ++o) {
        const int64_t here = reached[SearchStateIndex(cell, o)];
        if (here == kNeverReached) continue;
        for (int32_t d = 1; d <= kDirectionCount; ++d) {
          const BoardCell to{from.letter + letterStep[d], from.digit + digitStep[d]};
          // This must come before BoardCellIndex, which gives a wrong index for a cell off the
          // board.
          if (!OnBoard(to) || !InsideSearch(to, search)) continue;
          const int32_t turned =
              search.turnsAs[d] == 0 ? o : dieTables.transitions[search.turnsAs[d]][o];
          int64_t& there = next[SearchStateIndex(BoardCellIndex(to), turned)];
          there = std::min(there, here + score[turned]);
          shortestWalk = std::min(shortestWalk, there);
        }
      }
    }
    if (shortestWalk == kNeverReached) break;
    // The swap comes first, so that reached holds the walks of exactly this many cells when the
    // end is looked up.
    reached.swap(next);
    for (int32_t o = 1; o <= kOrientationCapacity; ++o)
      best = std::min(best, reached[SearchStateIndex(end, o)]);
    // No later walk can come below the best found.
    const int64_t remaining = lowestScore < 0 ? search.cellLimit - cells : 1;
    // With a negative face, each cell left may lower the sum: 10 cells at -30 could take off 300.
    // Otherwise the next cell adds at least lowestScore and later ones take nothing off: 110 + 10
    // cannot beat 120.
    if (shortestWalk + remaining * lowestScore >= best) break;
  }
  if (best == kNeverReached) return false;
  *length = best;
  return true;
}
