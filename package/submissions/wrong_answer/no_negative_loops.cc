// Wrong: Dijkstra over cells and orientations takes each state once, so a
// path never comes back to a state; with negative faces a loop can pay.
#include <climits>
#include <cstdio>
#include <functional>
#include <queue>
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
  const int orientations = die.count();
  const int states = kLetters * kDigits * orientations;
  const long long kNone = LLONG_MAX;
  std::vector<long long> length(states, kNone);
  std::vector<int> parent(states, -1);
  std::vector<bool> done(states, false);
  using Entry = std::pair<long long, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  int first = (test.startLetter * kDigits + test.startDigit) * orientations;
  length[first] = test.number[die.dice[0].face[Bottom]];
  queue.push({length[first], first});
  int best = -1;
  while (!queue.empty()) {
    auto [here, s] = queue.top();
    queue.pop();
    if (done[s]) continue;
    done[s] = true;
    int cell = s / orientations, o = s % orientations;
    if (cell == test.endLetter * kDigits + test.endDigit && s != first &&
        (best < 0 || here < length[best]))
      best = s;
    for (int d = 0; d < 4; ++d) {
      int l = cell / kDigits + kLetterStep[d], g = cell % kDigits + kDigitStep[d];
      if (l < 0 || l >= kLetters || g < 0 || g >= kDigits) continue;
      int rolled = die.next[o * 4 + d];
      int to = (l * kDigits + g) * orientations + rolled;
      long long there = here + test.number[die.dice[rolled].face[Bottom]];
      if (!done[to] && there < length[to]) {
        length[to] = there;
        parent[to] = s;
        queue.push({there, to});
      }
    }
  }
  // The start itself can be the end only after a step away and back.
  if (best < 0) return 1;
  std::vector<int> path;
  for (int s = best; s >= 0; s = parent[s]) path.insert(path.begin(), s / orientations);
  PrintPath(length[best], path);
  return 0;
}
