#include "tools/jury_kit/die_solver.h"

#include <algorithm>
#include <memory>

#include "die_path/die_tables.h"

namespace {

// Lengths are kept at or below kUnreached, which stays unreached however far
// 999 cells of -32768 pull it down: 999 * 32768 < 2^25 < kUnreached -
// kReachedBelow.
constexpr int32_t kUnreached = 1 << 29;
constexpr int32_t kReachedBelow = 1 << 28;

// The board with a border of cells that are never reached, so that a roll
// off the edge needs no test. A layer holds one row of every cell per
// orientation, so the cells a roll comes from in one direction are one
// shifted row: the loop over cells runs on contiguous memory.
constexpr int32_t kPaddedDigits = kDigitCount + 2;
constexpr int32_t kPaddedCells = (kLetterCount + 2) * kPaddedDigits;
constexpr int32_t kOrientations = kOrientationCapacity;
constexpr int32_t kLayerSize = kPaddedCells * kOrientations;
// The cells computed in each row: from a1 to z9 with the border between.
constexpr int32_t kFirstCell = kPaddedDigits + 1;
constexpr int32_t kLastCell = kLetterCount * kPaddedDigits + kDigitCount;

int32_t PaddedCell(BoardCell cell) {
  return cell.letter * kPaddedDigits + cell.digit;
}
constexpr BoardCell CellAt(int32_t cell) {
  return BoardCell{cell / kPaddedDigits, cell % kPaddedDigits};
}
constexpr int32_t CellOffset(int32_t direction) {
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

// 0 on the board, kUnreached on its border, so that the border stays out.
struct BorderPenalty {
  int32_t penalty[kPaddedCells] = {};
  constexpr BorderPenalty() {
    for (int32_t cell = 0; cell < kPaddedCells; ++cell)
      penalty[cell] = OnBoard(CellAt(cell)) ? 0 : kUnreached;
  }
};
constexpr BorderPenalty kBorder;

constexpr int32_t kRowCells = kLastCell - kFirstCell + 1;

// One row of the next layer, the cells with the die in one orientation,
// from the four rows a roll comes from; its least length. Every pointer is
// at the row's first computed cell. The rows never overlap, which lets the
// loop run on whole vectors. Ties go to the lower direction, in pairs.
int32_t NextRow(const int32_t* __restrict from1, const int32_t* __restrict from2,
                const int32_t* __restrict from3, const int32_t* __restrict from4,
                int32_t cellScore, int32_t* __restrict to, int8_t* __restrict arrived) {
  const int32_t* penalty = kBorder.penalty + kFirstCell;
  int32_t rowShortest = kUnreached;
  for (int32_t i = 0; i < kRowCells; ++i) {
    const int32_t l1 = from1[i], l2 = from2[i];
    const int32_t l3 = from3[i], l4 = from4[i];
    const int32_t low12 = l2 < l1 ? l2 : l1;
    const int32_t low34 = l4 < l3 ? l4 : l3;
    const int8_t way12 = l2 < l1 ? 2 : 1;
    const int8_t way34 = l4 < l3 ? 4 : 3;
    const int32_t best = low34 < low12 ? low34 : low12;
    const int32_t length = std::min(best + cellScore + penalty[i], kUnreached);
    to[i] = length;
    arrived[i] = low34 < low12 ? way34 : way12;
    rowShortest = std::min(rowShortest, length);
  }
  return rowShortest;
}

// The arrivals of 999 cells take 7 MiB. A thread keeps its block for its
// next solve: a fresh one each time costs a fault on every page it reaches,
// and in a judge of many threads, a flush of every core's TLB when it is
// given back.
// Never cleared: a solve reads only what it wrote.
int8_t* ArrivalsFor(size_t size) {
  thread_local std::unique_ptr<int8_t[]> arrivals;
  thread_local size_t held = 0;
  if (held < size) {
    arrivals.reset(new int8_t[size]);
    held = size;
  }
  return arrivals.get();
}

}  // namespace

SolveOutcome SolveDiePath(const DieCase& test, DiePath* path, int32_t cellLimit) {
  if (!OnBoard(test.start) || !OnBoard(test.end)) return SolveOffBoard;

  int32_t score[kOrientations] = {};
  int32_t lowestScore = kUnreached;
  for (int32_t o = 0; o < kOrientations; ++o) {
    score[o] = test.faceNumbers[dieTables.ScoredFace(o + 1) - 1];
    lowestScore = std::min(lowestScore, score[o]);
  }

  // layer[o * kPaddedCells + cell]: the least length of a walk of the
  // current cell count that ends on the cell with the die in orientation
  // o + 1.
  std::unique_ptr<int32_t[]> layers(new int32_t[2 * kLayerSize]);
  std::fill(layers.get(), layers.get() + 2 * kLayerSize, kUnreached);
  int32_t* reached = layers.get();
  int32_t* next = layers.get() + kLayerSize;
  reached[(kStartOrientation - 1) * kPaddedCells + PaddedCell(test.start)] =
      score[kStartOrientation - 1];

  // The last roll of each best walk, for every cell count, so that the path
  // can be traced back. Left unwritten where the search stops early.
  const size_t layerCount = static_cast<size_t>(std::max(cellLimit, 0));
  int8_t* arrival = ArrivalsFor(layerCount * kLayerSize);
  auto arrivalAt = [&](int32_t cells, int32_t o, int32_t cell) -> int8_t& {
    return arrival[static_cast<size_t>(cells - 1) * kLayerSize +
                   static_cast<size_t>(o * kPaddedCells + cell)];
  };

  const int32_t endCell = PaddedCell(test.end);
  int32_t bestLength = kUnreached;
  int32_t bestCells = 0;
  int32_t bestOrientation = 0;
  for (int32_t cells = 2; cells <= cellLimit; ++cells) {
    int32_t shortestWalk = kUnreached;
    for (int32_t o = 0; o < kOrientations; ++o) {
      // The border keeps every cell a roll comes from inside the layer.
      auto rowFrom = [&](int32_t d) {
        return reached + kRollsBack.before[d][o] * kPaddedCells + kFirstCell - CellOffset(d);
      };
      const int32_t rowShortest =
          NextRow(rowFrom(1), rowFrom(2), rowFrom(3), rowFrom(4), score[o],
                  next + o * kPaddedCells + kFirstCell, &arrivalAt(cells, o, kFirstCell));
      shortestWalk = std::min(shortestWalk, rowShortest);
    }
    if (shortestWalk >= kReachedBelow) break;
    std::swap(reached, next);
    // Strictly less: among equal lengths the walk of fewest cells stays.
    for (int32_t o = 0; o < kOrientations; ++o) {
      int32_t length = reached[o * kPaddedCells + endCell];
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
    path->cells[static_cast<size_t>(cells - 1)] = CellAt(cell);
    if (cells == 1) break;
    int32_t direction = arrivalAt(cells, orientation, cell);
    cell -= CellOffset(direction);
    orientation = kRollsBack.before[direction][orientation];
  }
  return SolveFound;
}
