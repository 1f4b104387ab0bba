#include "tools/die_solver.h"

#include <memory>

#include "die_path/die_tables.h"

namespace {

// Far beyond any length (999 cells of 32768 stay below 2^25), and far enough
// from the int32 edges that 999 layers of drift cannot cross either.
constexpr int32_t kUnreached = 1 << 30;
constexpr int32_t kReachedBelow = 1 << 29;

// The board with a border of cells that are never reached, so that a roll
// off the edge needs no test.
constexpr int32_t kPaddedDigits = kDigitCount + 2;
constexpr int32_t kPaddedCells = (kLetterCount + 2) * kPaddedDigits;
constexpr int32_t kOrientations = kOrientationCapacity;
constexpr int32_t kBoardStates = kLetterCount * kDigitCount * kOrientations;

int32_t PaddedCell(BoardCell cell) {
  return cell.letter * kPaddedDigits + cell.digit;
}
int32_t CellOffset(int32_t direction) {
  return letterStep[direction] * kPaddedDigits + digitStep[direction];
}

// before[d][o - 1]: the orientation from which a roll in direction d leads
// to orientation o, from 0.
struct RollsBack {
  int8_t before[kDirectionCount + 1][kOrientations] = {};
  constexpr RollsBack() {
    for (int32_t d = 1; d <= kDirectionCount; ++d)
      for (int32_t o = 1; o <= kOrientations; ++o)
        before[d][dieTables.transitions[d][o] - 1] = static_cast<int8_t>(o - 1);
  }
};
constexpr RollsBack kRollsBack;

}  // namespace

SolveOutcome SolveDiePath(const DieCase& test, DiePath* path, int32_t cellLimit) {
  if (!OnBoard(test.start) || !OnBoard(test.end)) return SolveOffBoard;

  int32_t score[kOrientations] = {};
  int32_t lowestScore = kUnreached;
  for (int32_t o = 0; o < kOrientations; ++o) {
    score[o] = test.faceNumbers[dieTables.ScoredFace(o + 1) - 1];
    if (score[o] < lowestScore) lowestScore = score[o];
  }

  // reached[cell * 24 + o]: the least length of a walk of the current cell
  // count that ends on the cell with the die in orientation o + 1.
  int32_t layers[2][kPaddedCells * kOrientations];
  for (int32_t& length : layers[0]) length = kUnreached;
  for (int32_t& length : layers[1]) length = kUnreached;
  int32_t* reached = layers[0];
  int32_t* next = layers[1];
  reached[PaddedCell(test.start) * kOrientations + kStartOrientation - 1] =
      score[kStartOrientation - 1];

  // The last roll of each best walk, for every cell count, so that the path
  // can be traced back. Left unwritten where the search stops early.
  const int32_t layerCount = cellLimit > 0 ? cellLimit : 0;
  std::unique_ptr<int8_t[]> arrival(
      new int8_t[static_cast<size_t>(layerCount) * kBoardStates]);
  auto arrivalIndex = [](int32_t cells, int32_t cell, int32_t o) {
    int32_t letter = cell / kPaddedDigits - 1;
    int32_t digit = cell % kPaddedDigits - 1;
    return static_cast<size_t>(cells - 1) * kBoardStates +
           static_cast<size_t>((letter * kDigitCount + digit) * kOrientations + o);
  };

  const int32_t endCell = PaddedCell(test.end);
  int32_t bestLength = kUnreached;
  int32_t bestCells = 0;
  int32_t bestOrientation = 0;
  for (int32_t cells = 2; cells <= cellLimit; ++cells) {
    int32_t shortestWalk = kUnreached;
    int8_t* arrived = &arrival[static_cast<size_t>(cells - 1) * kBoardStates];
    for (int32_t letter = 1; letter <= kLetterCount; ++letter) {
      for (int32_t digit = 1; digit <= kDigitCount; ++digit) {
        const int32_t cell = letter * kPaddedDigits + digit;
        const int32_t* from[kDirectionCount + 1];
        for (int32_t d = 1; d <= kDirectionCount; ++d)
          from[d] = reached + (cell - CellOffset(d)) * kOrientations;
        int32_t* to = next + cell * kOrientations;
        for (int32_t o = 0; o < kOrientations; ++o) {
          int32_t best = from[1][kRollsBack.before[1][o]];
          int8_t direction = 1;
          for (int8_t d = 2; d <= kDirectionCount; ++d) {
            int32_t length = from[d][kRollsBack.before[d][o]];
            if (length < best) {
              best = length;
              direction = d;
            }
          }
          int32_t length = best + score[o];
          to[o] = length;
          *arrived++ = direction;
          if (length < shortestWalk) shortestWalk = length;
        }
      }
    }
    if (shortestWalk >= kReachedBelow) break;
    int32_t* swapped = reached;
    reached = next;
    next = swapped;
    // Strictly less: among equal lengths the walk of fewest cells stays.
    for (int32_t o = 0; o < kOrientations; ++o) {
      int32_t length = reached[endCell * kOrientations + o];
      if (length < bestLength && length < kReachedBelow) {
        bestLength = length;
        bestCells = cells;
        bestOrientation = o;
      }
    }
    // The rest of the cells can lower no walk below this bound; a path that
    // only ties the best has more cells and would not replace it.
    int64_t remainingCells = lowestScore < 0 ? cellLimit - cells : 1;
    if (shortestWalk + remainingCells * lowestScore >= bestLength) break;
  }
  if (bestLength >= kReachedBelow) return SolveNoPath;

  path->length = bestLength;
  path->cells.assign(static_cast<size_t>(bestCells), BoardCell{});
  int32_t cell = endCell;
  int32_t orientation = bestOrientation;
  for (int32_t cells = bestCells; cells >= 1; --cells) {
    path->cells[static_cast<size_t>(cells - 1)] =
        BoardCell{cell / kPaddedDigits, cell % kPaddedDigits};
    if (cells == 1) break;
    int32_t direction = arrival[arrivalIndex(cells, cell, orientation)];
    cell -= CellOffset(direction);
    orientation = kRollsBack.before[direction][orientation];
  }
  return SolveFound;
}
