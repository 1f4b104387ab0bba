/*
 * Checks generated tests by solving them again: the length that comes with each test must equal
 * the one SolveDiePath finds. GenerateCase is swept over areas, face ranges and seeds, then tried
 * on both sides of the face values where no readable test can exist. For whole sets, ShowsItsKind
 * turns the promise of a kind into a condition on the test and its solution, solving again with
 * other cell limits or with a mistaken search where needed. PropertySeeds gives the number of
 * seeds for these sweeps, so one environment variable lengthens them together.
 */
#include "tools/jury_kit/case_generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/reading_rules.h"
#include "tools/jury_kit/canonical_input.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/mistaken_search.h"

namespace {

// Seeds per combination of options. The suite keeps this small; a larger
// run: CASE_PROPERTY_SEEDS=1000 build/tools/tool_tests --gtest_filter='CaseGenerator*'
int32_t PropertySeeds(int32_t ciSize) {
  const char* wanted = std::getenv("CASE_PROPERTY_SEEDS");
  return wanted != nullptr ? std::atoi(wanted) : ciSize;
}

bool Within(BoardCell cell, PlacementArea area) {
  return cell.letter >= 1 && cell.letter <= area.letterCount && cell.digit >= 1 &&
         cell.digit <= area.digitCount;
}

// Solves under the default cell limit. A failed solve is reported with EXPECT, since ASSERT cannot
// be used in a function that returns a value.
int64_t LeastLength(const DieCase& test) {
  DiePath path;
  EXPECT_EQ(SolveDiePath(test, &path), SolveFound);
  return path.length;
}

TEST(CaseGeneratorTest, AnswersAreTheLeastLengthOverTheWholeBoard) {
  // From a single cell, where start and end must coincide, through one-cell-wide strips, to the
  // whole board.
  const PlacementArea areas[] = {{1, 1}, {2, 2}, {3, 3}, {1, 9}, {26, 1}, {8, 8}, {26, 9}};
  struct FaceRange {
    int32_t lowest;
    int32_t highest;
  };
  const FaceRange ranges[] = {{1, 100}, {-5, 50}, {0, 3}, {-32, 32}, {100, 16000}};
  const int32_t seeds = PropertySeeds(3);
  int32_t made = 0;
  for (const PlacementArea& area : areas) {
    for (const FaceRange& range : ranges) {
      for (int32_t seed = 0; seed < seeds; ++seed) {
        // Seeds 0, 1, 2 become 132, 1132, 2132. With the 8 by 8 area and faces -5..50, the first
        // gives the same settings as the next test.
        GeneratorSettings settings{static_cast<uint64_t>(seed) * 1000 + 132, area,
                                   range.lowest, range.highest};
        DieCase test;
        DiePath solution;
        // A combination may yield no readable test; the count after the loops keeps such skips
        // from emptying the sweep.
        if (GenerateCase(settings, &test, &solution) != GenerateMade) continue;
        SCOPED_TRACE(testing::Message() << "seed " << settings.seed << ", area "
                                        << area.letterCount << "x" << area.digitCount
                                        << ", test " << FormatCaseInput(test));
        ++made;
        EXPECT_TRUE(Within(test.start, area) && Within(test.end, area));
        for (int32_t number : test.faceNumbers)
          EXPECT_TRUE(number >= range.lowest && number <= range.highest);
        EXPECT_EQ(solution.length, LeastLength(test));
        EXPECT_TRUE(FitsInteger(solution.length));
      }
    }
  }
  // Seven areas by five ranges make 35 combinations, and more than 30 per seed on average must
  // give a test. The strict comparison also fails a run of no seeds.
  EXPECT_GT(made, seeds * 30);
}

// Drawn on an 8 by 8 corner, this test once got the answer of that corner,
// 24, while h1 i1 h1 leaves it and scores 16.
TEST(CaseGeneratorTest, APathOffThePlacementAreaCounts) {
  GeneratorSettings settings{132, {8, 8}, -5, 50};
  DieCase test;
  DiePath solution;
  ASSERT_EQ(GenerateCase(settings, &test, &solution), GenerateMade);
  // Pins the draw: with other cells or another start, the bound of 16 below would have no ground.
  ASSERT_EQ(FormatCaseInput(test).substr(0, 6), "h1 h1\n");
  // The path h1 i1 h1 scores 16, so the optimum can be lower but not higher.
  EXPECT_LE(solution.length, 16);
  EXPECT_EQ(solution.length, LeastLength(test));
}

TEST(CaseGeneratorTest, FacesThatCanMakeNoReadableTestSaySo) {
  struct Case {
    PlacementArea area;
    int32_t lowest;
    int32_t highest;
    GenerateOutcome outcome;
  };
  // The rows stand on both sides of each bound: 2 * 16384 = 32768 is one too many, and 998 * -33 =
  // -32934 is too low. In the 1 by 2 area only neighbouring cells make 32766; equal ones need
  // three cells, 49149, so that row depends on a draw of two different cells.
  const Case cases[] = {
      {{1, 2}, 16384, 16384, GenerateLowestFaceTooHigh},
      {{1, 2}, 16383, 16383, GenerateMade},  // two cells make 32766
      {{}, -33, -33, GenerateHighestFaceTooLow},
      {{}, -32768, -32768, GenerateHighestFaceTooLow},
      {{}, -32, -32, GenerateMade},  // 999 cells make -31968
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lowest << ".." << c.highest);
    GeneratorSettings settings{5, c.area, c.lowest, c.highest};
    DieCase test;
    DiePath solution;
    EXPECT_EQ(static_cast<int>(GenerateCase(settings, &test, &solution)), static_cast<int>(c.outcome));
  }
}

// A mistaken search that finds no path counts as a miss too; length is compared only after the
// call has succeeded.
bool MissesTheLength(const DieCase& test, const DiePath& solution,
                     const MistakenSearch& search) {
  int64_t length = 0;
  return !MistakenLength(test, search, &length) || length != solution.length;
}

testing::AssertionResult ShowsItsKind(CaseKind kind, const DieCase& test,
                                      const DiePath& solution) {
  // Rolls to the nearest corner: letter 2, digit 2 gives 1 + 1 = 2, and a corner gives 0.
  auto cornerDistance = [](BoardCell cell) {
    return std::min(cell.letter - 1, kLetterCount - cell.letter) +
           std::min(cell.digit - 1, kDigitCount - cell.digit);
  };
  auto hasFace = [&test](int32_t number) {
    for (int32_t face : test.faceNumbers)
      if (face == number) return true;
    return false;
  };
  // Cells on a way without detours, both ends counted: two letters and one digit apart make 2 + 1
  // + 1 = 4.
  const size_t direct = static_cast<size_t>(std::abs(test.start.letter - test.end.letter) +
                                            std::abs(test.start.digit - test.end.digit) + 1);
  bool shown = true;
  switch (kind) {
    case KindCorner:
      shown = cornerDistance(test.start) <= 2 && cornerDistance(test.end) <= 2;
      break;
    case KindSameCell: shown = test.start == test.end; break;
    case KindPayingLoops:
      // Each roll changes the parity of letter plus digit, so for some pairs of ends 998 cells is
      // already the longest path within the limit; hence below 998, not 999.
      shown = solution.cells.size() > direct && solution.cells.size() < 998;
      break;
    case KindCellLimit: {
      DiePath shorter;
      // Solved again with one cell fewer allowed; the strict comparison rules out a shorter path
      // that merely ties.
      shown = solution.cells.size() == 999 &&
              SolveDiePath(test, &shorter, 998) == SolveFound && shorter.length > solution.length;
      break;
    }
    case KindExtremeFaces: shown = hasFace(kIntegerLowest) && hasFace(kIntegerHighest); break;
    case KindNearHighest: shown = solution.length >= 32000; break;
    case KindNearLowest: shown = solution.length <= -32000; break;
    case KindAnywhere: break;
    case KindDieModel:
      // Once one mistake gives the true length, shown stays false and the remaining searches are
      // skipped.
      for (int32_t mistake = 0; mistake < kDieMistakeCount; ++mistake)
        shown = shown && MissesTheLength(test, solution,
                                         WithDieMistake(static_cast<DieMistake>(mistake)));
      break;
    case KindFarDetour:
      // direct is 1 for equal cells and 2 for neighbours. A search kept inside the widened
      // rectangle must miss the length, which proves that the best paths leave it.
      shown = cornerDistance(test.start) == 0 && direct <= 2 &&
              MissesTheLength(test, solution, WithinRectangle(test, 2));
      break;
    case KindPastCellLimit: {
      DiePath longer;
      // Paths between the same ends differ by an even number of cells, so after 998 the next
      // possible count is 1000; a limit of 999 would show nothing.
      shown = solution.cells.size() == 998 &&
              SolveDiePath(test, &longer, 1000) == SolveFound && longer.length < solution.length;
      break;
    }
    case KindTinyAndHuge: {
      int32_t tiny = 0;
      for (int32_t face : test.faceNumbers) {
        tiny += face >= -3 && face <= -1;
        shown = shown && ((face >= -3 && face <= -1) || face >= 20000);
      }
      shown = shown && tiny >= 2;
      break;
    }
  }
  if (shown) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "kind " << int{kind} << " not shown";
}

TEST(CaseGeneratorTest, ASetHoldsEveryKindAndOnlyValidTests) {
  const int32_t seeds = PropertySeeds(3);
  for (int32_t seed = 0; seed < seeds; ++seed) {
    for (int32_t index = 1; index <= kCaseKindCount; ++index) {
      DieCase test;
      DiePath solution;
      ASSERT_TRUE(GenerateSetCase(static_cast<uint64_t>(seed), index, &test, &solution));
      const std::string input = FormatCaseInput(test);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", test " << index << ": "
                                      << input << "answer " << solution.length);
      EXPECT_TRUE(ShowsItsKind(KindOfSetCase(index), test, solution));
      EXPECT_EQ(solution.length, LeastLength(test));
      InputFault fault;
      // The formatted text is validated, not the struct, so a fault of format fails here as well
      // as a bad value.
      EXPECT_TRUE(ValidateCaseInput(TextView(input.data(), input.size()), &fault))
          << fault.reason;
      DieCase again;
      DiePath againSolution;
      // State kept from one call to the next would show up as a different second text.
      ASSERT_TRUE(GenerateSetCase(static_cast<uint64_t>(seed), index, &again, &againSolution));
      EXPECT_EQ(FormatCaseInput(again), input) << "the same seed must give the same test";
    }
  }
}

TEST(CaseGeneratorTest, ASetOf24ReachesBothEdgesThemselves) {
  const int32_t seeds = PropertySeeds(3);
  for (int32_t seed = 0; seed < seeds; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    bool lowest = false;
    bool highest = false;
    // Two turns of the twelve kinds: each near-edge kind comes twice, and one of the two is on the
    // edge.
    for (int32_t index = 1; index <= 24; ++index) {
      DieCase test;
      DiePath solution;
      ASSERT_TRUE(GenerateSetCase(static_cast<uint64_t>(seed), index, &test, &solution));
      lowest = lowest || solution.length == kIntegerLowest;
      highest = highest || solution.length == kIntegerHighest;
    }
    EXPECT_TRUE(lowest) << "no answer of exactly -32768";
    EXPECT_TRUE(highest) << "no answer of exactly 32767";
  }
}

}  // namespace
