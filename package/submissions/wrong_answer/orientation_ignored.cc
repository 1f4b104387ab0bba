// Wrong: keeps one way to reach each cell, the cheapest so far, whatever the
// die's orientation there; a dearer arrival that leaves a cheaper face
// ahead is lost.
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

// The 24 orientations, met from the start one (face 5 down, 3 up, 1 and 2
// toward the lower and higher digit, 6 and 4 toward the lower and higher
// letter), and next[o * 4 + d], the orientation a roll d leads to from o.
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

struct Test {
  int startLetter, startDigit, endLetter, endDigit;
  long long number[7];  // by face, 1 to 6
};

bool ReadTest(Test* test) {
  char start[3], end[3];
  if (std::scanf("%2s %2s", start, end) != 2) return false;
  for (int k = 1; k <= 6; ++k)
    if (std::scanf("%lld", &test->number[k]) != 1) return false;
  test->startLetter = start[0] - 'a';
  test->startDigit = start[1] - '1';
  test->endLetter = end[0] - 'a';
  test->endDigit = end[1] - '1';
  return true;
}

void PrintPath(long long length, const std::vector<int>& cells) {
  std::printf("%lld\n", length);
  for (size_t i = 0; i < cells.size(); ++i)
    std::printf("%c%c%c", 'a' + cells[i] / kDigits, '1' + cells[i] % kDigits,
                i + 1 < cells.size() ? ' ' : '\n');
}

}  // namespace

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
