// The least length over every path of 2 to 999 cells: negative faces can
// make loops pay, so the search goes layer by layer, one more cell each,
// over every cell and orientation of the die.
#include <climits>

#include "die_model.h"

int main() {
  Test test;
  if (!ReadTest(&test)) return 1;
  Orientations die;
  const int orientations = die.count();
  const int states = kLetters * kDigits * orientations;
  auto State = [&](int letter, int digit, int o) {
    return (letter * kDigits + digit) * orientations + o;
  };
  const long long kNone = LLONG_MAX;
  std::vector<long long> length(states, kNone), following(states);
  // came[k][s]: the roll that reached state s as the k-th cell.
  std::vector<std::vector<signed char>> came(
      kMostCells + 1, std::vector<signed char>(states, -1));
  length[State(test.startLetter, test.startDigit, 0)] =
      test.number[die.dice[0].face[Bottom]];

  long long best = kNone;
  int bestCells = 0, bestState = -1;
  for (int cells = 2; cells <= kMostCells; ++cells) {
    following.assign(states, kNone);
    for (int letter = 0; letter < kLetters; ++letter)
      for (int digit = 0; digit < kDigits; ++digit)
        for (int o = 0; o < orientations; ++o) {
          long long here = length[State(letter, digit, o)];
          if (here == kNone) continue;
          for (int d = 0; d < 4; ++d) {
            int l = letter + kLetterStep[d], g = digit + kDigitStep[d];
            if (l < 0 || l >= kLetters || g < 0 || g >= kDigits) continue;
            int rolled = die.next[o * 4 + d];
            int s = State(l, g, rolled);
            long long there = here + test.number[die.dice[rolled].face[Bottom]];
            if (there < following[s]) {
              following[s] = there;
              came[cells][s] = static_cast<signed char>(d);
            }
          }
        }
    length.swap(following);
    for (int o = 0; o < orientations; ++o) {
      int s = State(test.endLetter, test.endDigit, o);
      if (length[s] < best) {
        best = length[s];
        bestCells = cells;
        bestState = s;
      }
    }
  }

  // Back from the end, undoing each roll.
  std::vector<int> path(bestCells);
  int s = bestState;
  for (int cells = bestCells; cells >= 1; --cells) {
    int cell = s / orientations, o = s % orientations;
    path[cells - 1] = cell;
    if (cells == 1) break;
    int d = came[cells][s];
    s = State(cell / kDigits - kLetterStep[d], cell % kDigits - kDigitStep[d],
              die.next[o * 4 + kOpposite[d]]);
  }
  PrintPath(best, path);
  return 0;
}
