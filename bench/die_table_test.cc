// The floor and the data generator carry a hand copy of the die, in C; it
// must be the checker's die, or the benchmark measures another problem.
#include <gtest/gtest.h>

#include "die_path/die_tables.h"

extern "C" {
#include "bench/die_table.h"
}

namespace {

TEST(BenchDieTableTest, IsTheCheckersDie) {
  ASSERT_EQ(DIE_ORIENTATIONS, kOrientationCapacity);
  EXPECT_EQ(DIE_START, kStartOrientation);
  EXPECT_EQ(DIE_SCORED_POSITION, kScoredPosition);
  EXPECT_EQ(ROLL_PREVIOUS_LETTER, RollToPreviousLetter);
  EXPECT_EQ(ROLL_NEXT_DIGIT, RollToNextDigit);
  EXPECT_EQ(ROLL_NEXT_LETTER, RollToNextLetter);
  EXPECT_EQ(ROLL_PREVIOUS_DIGIT, RollToPreviousDigit);
  for (int32_t o = 1; o <= kOrientationCapacity; ++o) {
    for (int32_t position = 1; position <= 6; ++position) {
      EXPECT_EQ(die_orientations[o].face_at[position],
                dieTables.orientations[o].FaceAt(position))
          << "orientation " << o << ", position " << position;
    }
    for (int32_t d = 1; d <= kDirectionCount; ++d) {
      EXPECT_EQ(die_orientations[o].next[d],
                dieTables.transitions[d][o])
          << "orientation " << o << ", direction " << d;
    }
  }
}

}  // namespace
