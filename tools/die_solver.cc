#include "tools/die_solver.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "die_path/die_tables.h"

namespace {

constexpr int64_t kUnreached = std::numeric_limits<int64_t>::max();

constexpr int8_t kOppositeDirection[kDirectionCount + 1] = {
    0, RollToNextLetter, RollToPreviousDigit, RollToPreviousLetter,
    RollToNextDigit};

// One layer holds every cell of the board with every orientation.
class StateLayout {
 public:
  explicit StateLayout(BoardSize board) : board_(board) {}

  size_t Count() const {
    return static_cast<size_t>(board_.letterCount) *
           static_cast<size_t>(board_.digitCount) * kOrientationCapacity;
  }
  size_t Index(BoardCell cell, int32_t orientation) const {
    size_t cellIndex = static_cast<size_t>(cell.letter - 1) *
                           static_cast<size_t>(board_.digitCount) +
                       static_cast<size_t>(cell.digit - 1);
    return cellIndex * kOrientationCapacity +
           static_cast<size_t>(orientation - 1);
  }

 private:
  BoardSize board_;
};

BoardCell Rolled(BoardCell cell, int32_t direction) {
  return BoardCell{cell.letter + letterStep[direction],
                   cell.digit + digitStep[direction]};
}

}  // namespace

SolveOutcome SolveDiePath(const DieTest& test, BoardSize board,
                          int32_t cellLimit, DiePath* path) {
  if (!board.Holds(test.start) || !board.Holds(test.end)) return SolveOffBoard;

  int64_t score[kOrientationCapacity + 1] = {};
  int64_t lowestScore = kUnreached;
  for (int32_t o = 1; o <= kOrientationCapacity; ++o) {
    score[o] = test.faceNumbers[dieTables.ScoredFace(o) - 1];
    lowestScore = std::min(lowestScore, score[o]);
  }

  const StateLayout layout(board);
  const size_t layerSize = layout.Count();
  // reached[state]: the least length of a walk of the current cell count
  // that ends in that state.
  std::vector<int64_t> reached(layerSize, kUnreached);
  std::vector<int64_t> next(layerSize);
  // The last roll of each best walk, kept for every cell count so that the
  // path can be traced back; 0 where no walk arrives.
  std::vector<int8_t> arrival(
      static_cast<size_t>(cellLimit > 0 ? cellLimit : 0) * layerSize, 0);
  auto arrivalAt = [&](int32_t cells, size_t state) -> int8_t& {
    return arrival[static_cast<size_t>(cells - 1) * layerSize + state];
  };

  reached[layout.Index(test.start, kStartOrientation)] = score[kStartOrientation];
  int64_t bestLength = kUnreached;
  int32_t bestCells = 0;
  int32_t bestOrientation = 0;

  for (int32_t cells = 2; cells <= cellLimit; ++cells) {
    std::fill(next.begin(), next.end(), kUnreached);
    int64_t shortestWalk = kUnreached;
    for (int32_t letter = 1; letter <= board.letterCount; ++letter) {
      for (int32_t digit = 1; digit <= board.digitCount; ++digit) {
        const BoardCell from{letter, digit};
        for (int32_t o = 1; o <= kOrientationCapacity; ++o) {
          int64_t length = reached[layout.Index(from, o)];
          if (length == kUnreached) continue;
          for (int32_t direction = 1; direction <= kDirectionCount; ++direction) {
            BoardCell to = Rolled(from, direction);
            if (!board.Holds(to)) continue;
            int32_t rolled = dieTables.transitions[direction][o];
            size_t state = layout.Index(to, rolled);
            if (length + score[rolled] < next[state]) {
              next[state] = length + score[rolled];
              arrivalAt(cells, state) = static_cast<int8_t>(direction);
              shortestWalk = std::min(shortestWalk, next[state]);
            }
          }
        }
      }
    }
    if (shortestWalk == kUnreached) break;
    std::swap(reached, next);
    // Strictly less: among equal lengths the walk of fewest cells stays.
    for (int32_t o = 1; o <= kOrientationCapacity; ++o) {
      int64_t length = reached[layout.Index(test.end, o)];
      if (length < bestLength) {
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
  if (bestLength == kUnreached) return SolveNoPath;

  path->length = bestLength;
  path->cells.assign(static_cast<size_t>(bestCells), BoardCell{});
  BoardCell cell = test.end;
  int32_t orientation = bestOrientation;
  for (int32_t cells = bestCells; cells >= 1; --cells) {
    path->cells[static_cast<size_t>(cells - 1)] = cell;
    if (cells == 1) break;
    int32_t direction = arrivalAt(cells, layout.Index(cell, orientation));
    int32_t back = kOppositeDirection[direction];
    cell = Rolled(cell, back);
    orientation = dieTables.transitions[back][orientation];
  }
  return SolveFound;
}
