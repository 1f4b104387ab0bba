// Wrong: a roll off one edge of the board comes back on at the opposite
// edge, as if the board wrapped around; the checker allows no such step.
#include <climits>
#include <cstdio>
#include <vector>

namespace {

const int kLetters = 26, kDigits = 9, kMostCells = 999;

// The faces at the bottom (scored), top, toward the lower and the higher
// digit, toward the lower and the higher letter.
enum { Bottom, Top, LowDigit, HighDigit, LowLetter, HighLetter };
struct Die {
  int face[6];
  bool operator==(const Die& other) const {
    for (int i = 0; i < 6; ++i)
      if (face[i] != other.face[i]) return false;
    return true;
  }
};

// Rolls: to the previous letter, the next digit, the next letter, the
// previous digit. The face looking that way comes down.
const int kLetterStep[4] = {-1, 0, 1, 0};
const int kDigitStep[4] = {0, 1, 0, -1};
const int kOpposite[4] = {2, 3, 0, 1};

Die Roll(Die d, int direction) {
  static const int kToward[4] = {LowLetter, HighDigit, HighLetter, LowDigit};
  int toward = kToward[direction];
  int away = toward ^ 1;  // the opposite face is its neighbour in the enum
  Die r = d;
  r.face[Bottom] = d.face[toward];
  r.face[toward] = d.face[Top];
  r.face[Top] = d.face[away];
  r.face[away] = d.face[Bottom];
  return r;
}

// The 24 orientations, met from the start one, and next[o * 4 + d], the
// orientation a roll d leads to from o.
struct Orientations {
  std::vector<Die> dice{Die{{5, 3, 1, 2, 6, 4}}};
  std::vector<int> next;

  Orientations() {
    for (size_t i = 0; i < dice.size(); ++i)
      for (int d = 0; d < 4; ++d) Find(Roll(dice[i], d));
    for (const Die& die : dice)
      for (int d = 0; d < 4; ++d) next.push_back(Find(Roll(die, d)));
  }
  int Find(const Die& die) {
    for (size_t j = 0; j < dice.size(); ++j)
      if (dice[j] == die) return static_cast<int>(j);
    dice.push_back(die);
    return static_cast<int>(dice.size()) - 1;
  }
  int count() const { return static_cast<int>(dice.size()); }
};

}  // namespace

int main() {
  char start[3], end[3];
  long long number[7];
  if (std::scanf("%2s %2s", start, end) != 2) return 1;
  for (int k = 1; k <= 6; ++k)
    if (std::scanf("%lld", &number[k]) != 1) return 1;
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
  length[State(start[0] - 'a', start[1] - '1', 0)] = number[die.dice[0].face[Bottom]];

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
            int l = (letter + kLetterStep[d] + kLetters) % kLetters;
            int g = (digit + kDigitStep[d] + kDigits) % kDigits;
            int rolled = die.next[o * 4 + d];
            int s = State(l, g, rolled);
            long long there = here + number[die.dice[rolled].face[Bottom]];
            if (there < following[s]) {
              following[s] = there;
              came[cells][s] = static_cast<signed char>(d);
            }
          }
        }
    length.swap(following);
    for (int o = 0; o < orientations; ++o) {
      int s = State(end[0] - 'a', end[1] - '1', o);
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
    s = State((cell / kDigits - kLetterStep[d] + kLetters) % kLetters,
              (cell % kDigits - kDigitStep[d] + kDigits) % kDigits,
              die.next[o * 4 + kOpposite[d]]);
  }
  std::printf("%lld\n", best);
  for (int i = 0; i < bestCells; ++i)
    std::printf("%c%c%c", 'a' + path[i] / kDigits, '1' + path[i] % kDigits,
                i + 1 < bestCells ? ' ' : '\n');
  return 0;
}
