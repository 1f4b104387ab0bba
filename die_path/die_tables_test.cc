/*
 * Compares the tables that the compiler built in dieTables with a written-out copy, then tests
 * them against rules a real die obeys: opposite faces stay opposite, a roll back undoes a roll,
 * and four rolls one way restore the die. The copy pins the numbering itself, while the rules
 * would hold under other numberings too and help to tell a renumbering from a wrong roll.
 */
#include "die_path/die_tables.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// BuildDieTables records the unrolled die before its first turn, which makes it number 1.
// CheckDiePath starts from this number, so the first cell of a path scores face 5.
static_assert(dieTables.orientations[kStartOrientation] == Orientation{},
              "orientation 1 is the die as it starts");

struct OrientationRow {
  int32_t number;
  int8_t faces[6];
  int8_t next[kDirectionCount + 1];  // by direction; entry 0 unused
};

// The numbering that answers and the path check depend on.
constexpr OrientationRow kExpectedRows[] = {
    {1, {1, 2, 3, 4, 5, 6}, {0, 2, 13, 4, 5}},
    {2, {1, 2, 4, 5, 6, 3}, {0, 3, 21, 1, 17}},
    {3, {1, 2, 5, 6, 3, 4}, {0, 4, 7, 2, 15}},
    {4, {1, 2, 6, 3, 4, 5}, {0, 1, 19, 3, 23}},
    {5, {3, 5, 2, 4, 1, 6}, {0, 6, 1, 8, 9}},
    {6, {3, 5, 4, 1, 6, 2}, {0, 7, 24, 5, 18}},
    {7, {3, 5, 1, 6, 2, 4}, {0, 8, 11, 6, 3}},
    {8, {3, 5, 6, 2, 4, 1}, {0, 5, 20, 7, 22}},
    {9, {2, 1, 5, 4, 3, 6}, {0, 10, 5, 12, 13}},
    {10, {2, 1, 4, 3, 6, 5}, {0, 11, 23, 9, 19}},
    {11, {2, 1, 3, 6, 5, 4}, {0, 12, 15, 10, 7}},
    {12, {2, 1, 6, 5, 4, 3}, {0, 9, 17, 11, 21}},
    {13, {5, 3, 1, 4, 2, 6}, {0, 14, 9, 16, 1}},
    {14, {5, 3, 4, 2, 6, 1}, {0, 15, 22, 13, 20}},
    {15, {5, 3, 2, 6, 1, 4}, {0, 16, 3, 14, 11}},
    {16, {5, 3, 6, 1, 4, 2}, {0, 13, 18, 15, 24}},
    {17, {4, 6, 2, 5, 1, 3}, {0, 18, 2, 20, 12}},
    {18, {4, 6, 5, 1, 3, 2}, {0, 19, 6, 17, 16}},
    {19, {4, 6, 1, 3, 2, 5}, {0, 20, 10, 18, 4}},
    {20, {4, 6, 3, 2, 5, 1}, {0, 17, 14, 19, 8}},
    {21, {6, 4, 1, 5, 2, 3}, {0, 22, 12, 24, 2}},
    {22, {6, 4, 5, 2, 3, 1}, {0, 23, 8, 21, 14}},
    {23, {6, 4, 2, 3, 1, 5}, {0, 24, 4, 22, 10}},
    {24, {6, 4, 3, 1, 5, 2}, {0, 21, 16, 23, 6}},
};
// The test walks the rows, not the table, so a dropped row would leave its orientation unchecked.
static_assert(std::size(kExpectedRows) == kOrientationCapacity);

// Row 1 can be followed by hand: one RollAlongLetters turns 1 2 3 4 5 6 into 1 2 4 5 6 3, which is
// row 2, its entry for direction 1. Three such turns give 1 2 6 3 4 5, row 4, its entry for
// direction 3.
TEST(DieTablesTest, EveryOrientationAndTransitionIsInItsPlace) {
  EXPECT_EQ(dieTables.orientationCount, kOrientationCapacity);
  for (const OrientationRow& row : kExpectedRows) {
    SCOPED_TRACE(testing::Message() << "orientation " << row.number);
    for (int32_t position = 1; position <= 6; ++position)
      EXPECT_EQ(dieTables.orientations[row.number].FaceAt(position),
                row.faces[position - 1])
          << "position " << position;
    for (int32_t direction = 1; direction <= kDirectionCount; ++direction)
      EXPECT_EQ(dieTables.transitions[direction][row.number], row.next[direction])
          << "direction " << direction;
  }
}

// Positions and faces pair up alike: {1, 2}, {3, 5}, {4, 6}. A roll that
// tore a pair apart would put one face opposite itself somewhere.
TEST(DieTablesTest, OppositePositionsHoldOppositeFaces) {
  const int32_t pairs[3][2] = {{1, 2}, {3, 5}, {4, 6}};
  // Either order counts, since a pair may lie reversed: orientation 5 holds faces 2 and 1 at
  // positions 3 and 5.
  auto isOppositePair = [&pairs](int32_t a, int32_t b) {
    for (const auto& pair : pairs)
      if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0]))
        return true;
    return false;
  };
  for (int32_t i = 1; i <= kOrientationCapacity; ++i) {
    const Orientation& o = dieTables.orientations[i];
    for (const auto& positions : pairs)
      EXPECT_TRUE(isOppositePair(o.FaceAt(positions[0]), o.FaceAt(positions[1])))
          << "orientation " << i << ", positions " << positions[0] << " and "
          << positions[1];
  }
}

// FindOrAddOrientation returns the first match, so of two equal entries the later could not be the
// result of a roll.
TEST(DieTablesTest, AllOrientationsDiffer) {
  for (int32_t i = 1; i <= kOrientationCapacity; ++i)
    for (int32_t j = i + 1; j <= kOrientationCapacity; ++j)
      EXPECT_FALSE(dieTables.orientations[i] == dieTables.orientations[j])
          << "orientations " << i << " and " << j;
}

// One direction of each pair is a single quarter turn and the other is three, so together they
// make a full turn. From orientation 1, RollToPreviousLetter gives 2, and RollToNextLetter from 2
// gives 1 again.
TEST(DieTablesTest, OppositeDirectionsUndoEachOther) {
  for (int32_t i = 1; i <= kOrientationCapacity; ++i) {
    EXPECT_EQ(dieTables.transitions[RollToNextLetter]
                                   [dieTables.transitions[RollToPreviousLetter][i]],
              i);
    EXPECT_EQ(dieTables.transitions[RollToPreviousLetter]
                                   [dieTables.transitions[RollToNextLetter][i]],
              i);
    EXPECT_EQ(dieTables.transitions[RollToNextDigit]
                                   [dieTables.transitions[RollToPreviousDigit][i]],
              i);
    EXPECT_EQ(dieTables.transitions[RollToPreviousDigit]
                                   [dieTables.transitions[RollToNextDigit][i]],
              i);
  }
}

TEST(DieTablesTest, FourRollsOneWayComeBackToTheStart) {
  for (int32_t direction = 1; direction <= kDirectionCount; ++direction) {
    for (int32_t i = 1; i <= kOrientationCapacity; ++i) {
      int32_t current = i;
      for (int32_t roll = 1; roll <= 4; ++roll) {
        current = dieTables.transitions[direction][current];
        // Without this, a roll that turned the die by half, or not at all, would pass, as it too
        // is back after four.
        if (roll < 4) {
          EXPECT_NE(current, i) << "direction " << direction;
        }
      }
      EXPECT_EQ(current, i) << "direction " << direction;
    }
  }
}

TEST(DieTablesTest, FirstRollFromTheStartScoresTheFaceItBringsDown) {
  // Indexed by direction, entry 0 unused. Face 5 scores before the roll and face 3 lies opposite
  // it, so neither can score right after one.
  const int8_t expectedFace[kDirectionCount + 1] = {0, 6, 2, 4, 1};
  for (int32_t direction = 1; direction <= kDirectionCount; ++direction)
    EXPECT_EQ(dieTables.ScoredFace(
                  dieTables.transitions[direction][kStartOrientation]),
              expectedFace[direction])
        << "direction " << direction;
}

}  // namespace
