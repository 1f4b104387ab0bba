/*
 * Greedy descent from a failing test to a smaller one. Candidates lists variations of the current
 * test, the ordering on TestSize drops those that are not strictly smaller, and the first one left
 * that stillFails accepts becomes the current test, from which a new list is built. The search
 * stops when a whole pass keeps nothing or the attempts run out. The result is therefore either
 * the test given, which is not run again here, or one that stillFails accepted.
 */
#include "tools/solution_runs/failing_test_shrinker.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Smaller tests one change away, the bolder changes first.
std::vector<DieCase> Candidates(const DieCase& test) {
  std::vector<DieCase> candidates;
  for (bool end : {false, true}) {
    const BoardCell cell = end ? test.end : test.start;
    // A coordinate of 20 is tried at 1, then 10, then 19: a jump, a halving, a single step.
    // Halving rounds up, so 1 stays 1 and is dropped below as unmoved.
    for (BoardCell moved : {BoardCell{1, cell.digit}, BoardCell{cell.letter, 1},
                            BoardCell{(cell.letter + 1) / 2, cell.digit},
                            BoardCell{cell.letter, (cell.digit + 1) / 2},
                            BoardCell{cell.letter - 1, cell.digit},
                            BoardCell{cell.letter, cell.digit - 1}}) {
      if (!OnBoard(moved) || moved == cell) continue;
      DieCase candidate = test;
      (end ? candidate.end : candidate.start) = moved;
      candidates.push_back(candidate);
    }
  }
  // Both cells together keep the way from one to the other.
  for (BoardCell step : {BoardCell{1, 0}, BoardCell{0, 1}}) {
    // A failure that hangs on the distance between the cells would be lost by moving either alone.
    // From c2 and e5 this offers b2 and d5, then c1 and e4.
    DieCase candidate = test;
    for (BoardCell* cell : {&candidate.start, &candidate.end}) {
      cell->letter -= step.letter;
      cell->digit -= step.digit;
    }
    if (OnBoard(candidate.start) && OnBoard(candidate.end)) candidates.push_back(candidate);
  }
  for (int face = 0; face < 6; ++face) {
    const int32_t number = test.faceNumbers[face];
    // 1000 gives 0, 500 and 999; -9 gives 0, -4 and -8, since division truncates toward zero and
    // the last step follows the sign.
    for (int32_t smaller : {0, number / 2, number - (number > 0 ? 1 : -1)}) {
      if (number == 0 || std::abs(smaller) >= std::abs(number)) continue;
      DieCase candidate = test;
      candidate.faceNumbers[face] = smaller;
      candidates.push_back(candidate);
    }
  }
  return candidates;
}

}  // namespace

bool TestSize::operator<(const TestSize& other) const {
  // Later fields count only on a tie, so a 3 by 1 board beats a 2 by 2 one, 3 cells against 4,
  // whatever the faces hold.
  const int32_t area = letters * digits;
  const int32_t otherArea = other.letters * other.digits;
  if (area != otherArea) return area < otherArea;
  if (cellSum != other.cellSum) return cellSum < other.cellSum;
  return faceMagnitude < other.faceMagnitude;
}

TestSize SizeOf(const DieCase& test) {
  TestSize size;
  size.letters = std::max(test.start.letter, test.end.letter);
  size.digits = std::max(test.start.digit, test.end.digit);
  size.cellSum = test.start.letter + test.start.digit + test.end.letter + test.end.digit;
  // Widened before the absolute value is taken, because that of the lowest int32_t does not fit in
  // 32 bits.
  for (int32_t number : test.faceNumbers) size.faceMagnitude += std::abs(int64_t{number});
  return size;
}

ShrunkTest ShrinkFailingTest(const DieCase& failing,
                             const std::function<bool(const DieCase&)>& stillFails,
                             int32_t attempts) {
  ShrunkTest shrunk;
  shrunk.test = failing;
  bool smaller = true;
  while (smaller && shrunk.attempts < attempts) {
    smaller = false;
    for (const DieCase& candidate : Candidates(shrunk.test)) {
      // Each kept test is strictly smaller than the one before, so the search cannot go round in a
      // circle.
      if (!(SizeOf(candidate) < SizeOf(shrunk.test))) continue;
      if (shrunk.attempts == attempts) break;
      ++shrunk.attempts;
      if (stillFails(candidate)) {
        shrunk.test = candidate;
        ++shrunk.steps;
        smaller = true;
        // The remaining candidates were made from the test just replaced, so the list is built
        // again, bold changes first.
        break;
      }
    }
  }
  return shrunk;
}
