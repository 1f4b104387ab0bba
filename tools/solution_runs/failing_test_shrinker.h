#ifndef TOOLS_SOLUTION_RUNS_FAILING_TEST_SHRINKER_H_
#define TOOLS_SOLUTION_RUNS_FAILING_TEST_SHRINKER_H_

#include <cstdint>
#include <functional>

#include "tools/jury_kit/die_case.h"

// A failing test made as small as it stays failing: the start and the end
// drawn nearer a1, so that a smaller board holds them, and face numbers
// nearer zero. stillFails runs the solution on a candidate; a candidate is
// kept when it says so, and the search ends when no smaller one does or
// after attempts candidates.
struct ShrunkTest {
  DieCase test;
  int32_t steps = 0;     // candidates kept
  int32_t attempts = 0;  // candidates tried
};

ShrunkTest ShrinkFailingTest(const DieCase& failing,
                             const std::function<bool(const DieCase&)>& stillFails,
                             int32_t attempts);

// What the shrinking makes smaller, first the board, then the faces.
struct TestSize {
  int32_t letters = 0;  // the board a1..(letters, digits) holding both cells
  int32_t digits = 0;
  int32_t cellSum = 0;  // both cells' letters and digits, nearer a1 smaller
  int64_t faceMagnitude = 0;  // the sum of the faces' absolute values

  bool operator<(const TestSize& other) const;
};
TestSize SizeOf(const DieCase& test);

#endif  // TOOLS_SOLUTION_RUNS_FAILING_TEST_SHRINKER_H_
