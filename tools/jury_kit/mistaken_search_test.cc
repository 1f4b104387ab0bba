#include "tools/jury_kit/mistaken_search.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/input_reader.h"

namespace {

DieCase Case(const char* text) {
  DieCase test;
  EXPECT_EQ(ReadCaseInput(TextView(text, std::strlen(text)), &test).outcome, InputOk) << text;
  return test;
}

// Held to three cells, a1 c1 has one path, a1 b1 c1, and a1 a3 one, a1 a2
// a3: each length worked out by hand from the die as each mistake sees it.
TEST(MistakenSearchTest, EachDieMistakeScoresTheOnePathItsOwnWay) {
  struct Row {
    const char* name;
    MistakenSearch search;
    int64_t alongLetters;  // a1 c1
    int64_t alongDigits;   // a1 a3
  };
  const Row rows[] = {
      {"no mistake", MistakenSearch{}, 50 + 40 + 30, 50 + 20 + 30},
      {"never turns", WithDieMistake(DieNeverTurns), 50 + 50 + 50, 50 + 50 + 50},
      {"north and south swapped", WithDieMistake(DieNorthSouthSwapped), 50 + 40 + 30,
       50 + 10 + 30},
      {"east and west swapped", WithDieMistake(DieEastWestSwapped), 50 + 60 + 30,
       50 + 20 + 30},
      {"axes swapped", WithDieMistake(DieAxesSwapped), 50 + 20 + 30, 50 + 40 + 30},
      {"top scored", WithDieMistake(DieTopScored), 30 + 60 + 50, 30 + 10 + 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MistakenSearch search = row.search;
    search.cellLimit = 3;
    int64_t length = 0;
    ASSERT_TRUE(MistakenLength(Case("a1 c1\n10 20 30 40 50 60\n"), search, &length));
    EXPECT_EQ(length, row.alongLetters);
    ASSERT_TRUE(MistakenLength(Case("a1 a3\n10 20 30 40 50 60\n"), search, &length));
    EXPECT_EQ(length, row.alongDigits);
  }
}

// Without a mistake it is the exact search, loops and the cell limit
// included; a limit of 1000 is one cell past the rules'.
TEST(MistakenSearchTest, WithoutAMistakeItFindsTheSolversLength) {
  const char* inputs[] = {"a1 c1\n10 20 30 40 50 60\n", "e3 r7\n0 -10 -21 -22 -27 -22\n",
                          "l6 s6\n8 -31 -30 9 5 -5\n", "z9 z9\n79 1 22 36 21 65\n",
                          "a1 b1\n-32 -1 5 -30 7 3\n"};
  for (const char* input : inputs) {
    for (int32_t cellLimit : {2, 40, 998, 999, 1000}) {
      SCOPED_TRACE(testing::Message() << input << "cell limit " << cellLimit);
      const DieCase test = Case(input);
      DiePath path;
      MistakenSearch search;
      search.cellLimit = cellLimit;
      int64_t length = 0;
      const bool found = MistakenLength(test, search, &length);
      ASSERT_EQ(found, SolveDiePath(test, &path, cellLimit) == SolveFound);
      if (found) {
        EXPECT_EQ(length, path.length);
      }
    }
  }
}

TEST(MistakenSearchTest, ARectangleKeepsTheSearchInsideIt) {
  int64_t length = 0;
  // a1 alone: no step can be taken.
  EXPECT_FALSE(MistakenLength(Case("a1 a1\n10 20 30 40 50 60\n"),
                              WithinRectangle(Case("a1 a1\n1 1 1 1 1 1\n"), 0), &length));
  // The row a1..c1 only: out and back along it, 50 40 50, where b1 a1's
  // other neighbour a2 would give 50 20 50.
  const DieCase test = Case("a1 a1\n10 20 30 40 50 60\n");
  MistakenSearch row = WithinRectangle(Case("a1 c1\n1 1 1 1 1 1\n"), 0);
  row.cellLimit = 3;
  ASSERT_TRUE(MistakenLength(test, row, &length));
  EXPECT_EQ(length, 50 + 40 + 50);
  // Widened, the rectangle is cut at the board's edges.
  const MistakenSearch widened = WithinRectangle(Case("b2 y8\n1 1 1 1 1 1\n"), 2);
  EXPECT_EQ(widened.lowest, (BoardCell{1, 1}));
  EXPECT_EQ(widened.highest, (BoardCell{26, 9}));
}

}  // namespace
