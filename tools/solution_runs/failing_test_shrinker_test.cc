#include "tools/solution_runs/failing_test_shrinker.h"

#include <gtest/gtest.h>

namespace {

TEST(FailingTestShrinkerTest, EndsAtTheSmallestTestThatStillFails) {
  // Fails while face 3 is at least 7 and the end is at letter c or beyond:
  // the smallest such test has a1 as its start, c1 as its end, and every
  // other face 0.
  const DieCase failing{{20, 8}, {25, 9}, {-300, 41, 1000, 7, 65, -9}};
  int32_t calls = 0;
  const ShrunkTest shrunk = ShrinkFailingTest(
      failing,
      [&calls](const DieCase& test) {
        ++calls;
        return test.faceNumbers[2] >= 7 && test.end.letter >= 3;
      },
      1000);
  EXPECT_EQ(shrunk.test.start, (BoardCell{1, 1}));
  EXPECT_EQ(shrunk.test.end, (BoardCell{3, 1}));
  const int32_t faces[6] = {0, 0, 7, 0, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(shrunk.test.faceNumbers[k], faces[k]) << k;
  EXPECT_EQ(shrunk.attempts, calls);
  EXPECT_GT(shrunk.steps, 0);
}

TEST(FailingTestShrinkerTest, TriesNoMoreThanItsAttempts) {
  const DieCase failing{{26, 9}, {26, 9}, {100, 100, 100, 100, 100, 100}};
  int32_t calls = 0;
  const ShrunkTest shrunk = ShrinkFailingTest(
      failing, [&calls](const DieCase&) { return ++calls % 2 == 0; }, 25);
  EXPECT_EQ(calls, 25);
  EXPECT_EQ(shrunk.attempts, 25);
  EXPECT_TRUE(SizeOf(shrunk.test) < SizeOf(failing));
}

}  // namespace
