// Wrong: keeps one way to reach each cell, the cheapest so far, whatever the
// die's orientation there; a dearer arrival that leaves a cheaper face
// ahead is lost.
#include <climits>

#include "die_model.h"

int main() {
  Test test;
  if (!ReadTest(&test)) return 1;
  Orientations die;
  const int cellCount = kLetters * kDigits;
  const long long kNone = LLONG_MAX;
  std::vector<long long> length(cellCount, kNone), following(cellCount);
  std::vector<int> orientation(cellCount, 0), followingOrientation(cellCount);
  // came[k][cell]: the cell before it when it is the k-th cell.
  std::vector<std::vector<short>> came(kMostCells + 1,
                                       std::vector<short>(cellCount, -1));
  int start = test.startLetter * kDigits + test.startDigit;
  int end = test.endLetter * kDigits + test.endDigit;
  length[start] = test.number[die.dice[0].face[Bottom]];
  long long best = kNone;
  int bestCells = 0;
  for (int cells = 2; cells <= kMostCells; ++cells) {
    following.assign(cellCount, kNone);
    for (int cell = 0; cell < cellCount; ++cell) {
      if (length[cell] == kNone) continue;
      for (int d = 0; d < 4; ++d) {
        int l = cell / kDigits + kLetterStep[d], g = cell % kDigits + kDigitStep[d];
        if (l < 0 || l >= kLetters || g < 0 || g >= kDigits) continue;
        int rolled = die.next[orientation[cell] * 4 + d];
        long long there = length[cell] + test.number[die.dice[rolled].face[Bottom]];
        int to = l * kDigits + g;
        if (there < following[to]) {
          following[to] = there;
          followingOrientation[to] = rolled;
          came[cells][to] = static_cast<short>(cell);
        }
      }
    }
    length.swap(following);
    orientation.swap(followingOrientation);
    if (length[end] < best) {
      best = length[end];
      bestCells = cells;
    }
  }
  std::vector<int> path(bestCells);
  path[bestCells - 1] = end;
  for (int cells = bestCells; cells > 1; --cells)
    path[cells - 2] = came[cells][path[cells - 1]];
  PrintPath(best, path);
  return 0;
}
