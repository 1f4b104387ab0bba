// Wrong: Dijkstra over cells and orientations takes each state once, so a
// path never comes back to a state; with negative faces a loop can pay.
#include <climits>
#include <functional>
#include <queue>

#include "die_model.h"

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
