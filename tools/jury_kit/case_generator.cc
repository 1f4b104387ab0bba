#include "tools/jury_kit/case_generator.h"

#include <cstdlib>

#include "die_path/die_tables.h"
#include "framework/reading_rules.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/mistaken_search.h"
#include "tools/jury_kit/seeded_random.h"

namespace {

int32_t Draw(SeededRandom& random, int64_t low, int64_t high) {
  return static_cast<int32_t>(random.Between(low, high));
}

BoardCell RandomCell(SeededRandom& random, PlacementArea area) {
  return BoardCell{Draw(random, 1, area.letterCount),
                   Draw(random, 1, area.digitCount)};
}

bool Solved(const DieCase& test, DiePath* solution) {
  return SolveDiePath(test, solution) == SolveFound &&
         FitsInteger(solution->length);
}

int32_t Distance(BoardCell a, BoardCell b) {
  return std::abs(a.letter - b.letter) + std::abs(a.digit - b.digit);
}

BoardCell RandomNeighbour(SeededRandom& random, BoardCell cell) {
  for (;;) {
    BoardCell next = cell;
    int32_t change = random.Between(0, 1) == 0 ? -1 : 1;
    if (random.Between(0, 1) == 0)
      next.letter += change;
    else
      next.digit += change;
    if (OnBoard(next)) return next;
  }
}

// Faces that lie opposite each other on the die.
constexpr int32_t kOppositeFaces[3][2] = {{1, 2}, {3, 5}, {4, 6}};

int32_t OppositeFace(int32_t face) {
  for (const auto& pair : kOppositeFaces) {
    if (pair[0] == face) return pair[1];
    if (pair[1] == face) return pair[0];
  }
  return 0;
}

// Whether the mistaken search misses the true least length.
bool Defeats(const DieCase& test, const DiePath& solution, const MistakenSearch& search) {
  int64_t length = 0;
  return !MistakenLength(test, search, &length) || length != solution.length;
}

// A far detour goes more than this beyond the start and the end.
constexpr int32_t kDetourMargin = 2;

void DrawFaces(SeededRandom& random, DieCase* test, int32_t low, int32_t high) {
  for (int32_t& number : test->faceNumbers) number = Draw(random, low, high);
}

// The face that scores on the second cell of a path from start to end, its
// neighbour: the one the first roll brings down.
int32_t FaceRolledOnto(BoardCell start, BoardCell end) {
  for (int32_t d = 1; d <= kDirectionCount; ++d)
    if (end.letter - start.letter == letterStep[d] && end.digit - start.digit == digitStep[d])
      return dieTables.ScoredFace(dieTables.transitions[d][kStartOrientation]);
  return 0;
}

// An optimum of exactly -32768. Every path scores face 5 on its start cell;
// set far above the rest, it scores nowhere else, so the optimum is face 5
// and the best continuation, and face 5 can be set to make their sum the
// edge itself. The continuation's faces, two opposite ones -36..-35 and the
// rest -34..-33, keep it near -34000 over 998 cells.
bool DrawLowestEdge(SeededRandom& random, DieCase* test, DiePath* solution) {
  const int32_t* low = kOppositeFaces[random.Between(0, 1) == 0 ? 0 : 2];
  DrawFaces(random, test, -34, -33);
  test->faceNumbers[low[0] - 1] = Draw(random, -36, -35);
  test->faceNumbers[low[1] - 1] = Draw(random, -36, -35);
  test->faceNumbers[4] = kIntegerHighest;
  if (SolveDiePath(*test, solution) != SolveFound) return false;
  const int64_t continuation = solution->length - kIntegerHighest;
  const int64_t face = kIntegerLowest - continuation;
  if (!FitsInteger(face)) return false;
  test->faceNumbers[4] = static_cast<int32_t>(face);
  return Solved(*test, solution) && solution->length == kIntegerLowest;
}

// One draw of a test of the kind, judged by what its optimum must show.
// edge asks the kinds near the edges for the edge itself.
bool DrawSetCase(SeededRandom& random, CaseKind kind, bool edge, DieCase* test,
                 DiePath* solution) {
  const PlacementArea board;
  test->start = RandomCell(random, board);
  test->end = RandomCell(random, board);
  switch (kind) {
    case KindCorner: {
      const bool farLetter = random.Between(0, 1) == 1;
      const bool farDigit = random.Between(0, 1) == 1;
      for (BoardCell* cell : {&test->start, &test->end}) {
        cell->letter = Draw(random, 1, 2);
        cell->digit = Draw(random, 1, 2);
        if (farLetter) cell->letter = kLetterCount + 1 - cell->letter;
        if (farDigit) cell->digit = kDigitCount + 1 - cell->digit;
      }
      DrawFaces(random, test, 1, 100);
      return Solved(*test, solution);
    }
    case KindSameCell:
      test->end = test->start;
      DrawFaces(random, test, 0, 100);
      return Solved(*test, solution);
    case KindPayingLoops: {
      // One opposite pair below zero and the others at least as far above:
      // every two faces that can score in a row sum to zero or more, so no
      // loop pays and the path stays short of the cell limit, while a detour
      // can still pay by changing which faces the rest of the path scores.
      const int32_t* low = kOppositeFaces[random.Between(0, 2)];
      const int32_t lowest = Draw(random, -20, -1);
      DrawFaces(random, test, -lowest, 60);
      test->faceNumbers[low[0] - 1] = lowest;
      test->faceNumbers[low[1] - 1] = Draw(random, lowest, 60);
      if (!Solved(*test, solution)) return false;
      return static_cast<int64_t>(solution->cells.size()) >
             Distance(test->start, test->end) + 1;
    }
    case KindCellLimit:
      // The solver keeps the fewest cells among equal lengths.
      DrawFaces(random, test, -32, 10);
      return Solved(*test, solution) && solution->cells.size() == kMaxPathCells;
    case KindExtremeFaces: {
      // One opposite pair low, the other four high: no two low faces can
      // score in a row, so the sum can stay readable over many cells.
      const int32_t* low = kOppositeFaces[random.Between(0, 2)];
      DrawFaces(random, test, 32700, kIntegerHighest);
      for (int32_t i = 0; i < 2; ++i)
        test->faceNumbers[low[i] - 1] = Draw(random, kIntegerLowest, -32700);
      test->faceNumbers[low[random.Between(0, 1)] - 1] = kIntegerLowest;
      for (;;) {
        int32_t face = Draw(random, 1, 6);
        if (face != low[0] && face != low[1]) {
          test->faceNumbers[face - 1] = kIntegerHighest;
          break;
        }
      }
      return Solved(*test, solution);
    }
    case KindNearHighest:
      // Every other path has four cells or more: far above the two here.
      test->end = RandomNeighbour(random, test->start);
      DrawFaces(random, test, 16000, 16384);
      test->faceNumbers[4] = Draw(random, 16000, 16383);
      if (edge)
        test->faceNumbers[FaceRolledOnto(test->start, test->end) - 1] =
            kIntegerHighest - test->faceNumbers[4];
      return Solved(*test, solution) && solution->length >= 32000 &&
             (!edge || solution->length == kIntegerHighest);
    case KindNearLowest: {
      if (edge) return DrawLowestEdge(random, test, solution);
      // Two faces of -33 lie opposite, so at most every other cell scores
      // one: 999 cells stay above -32768.
      DrawFaces(random, test, -32, -31);
      const int32_t* low = kOppositeFaces[random.Between(0, 2)];
      test->faceNumbers[low[0] - 1] = -33;
      test->faceNumbers[low[1] - 1] = -33;
      return Solved(*test, solution) && solution->length <= -32000;
    }
    case KindAnywhere:
      if (random.Between(0, 1) == 0)
        DrawFaces(random, test, 1, 100);
      else
        DrawFaces(random, test, 0, 3);
      return Solved(*test, solution);
    case KindDieModel:
      DrawFaces(random, test, 1, 100);
      if (!Solved(*test, solution)) return false;
      for (int32_t mistake = 0; mistake < kDieMistakeCount; ++mistake)
        if (!Defeats(*test, *solution, WithDieMistake(static_cast<DieMistake>(mistake))))
          return false;
      return true;
    case KindFarDetour: {
      // One face below zero makes loops pay; near a corner the widened
      // rectangle is cut short by the edges, and a loop that pays more lies
      // beyond it.
      test->start = BoardCell{random.Between(0, 1) == 0 ? 1 : kLetterCount,
                              random.Between(0, 1) == 0 ? 1 : kDigitCount};
      test->end = random.Between(0, 1) == 0 ? test->start : RandomNeighbour(random, test->start);
      DrawFaces(random, test, 10, 100);
      test->faceNumbers[random.Between(0, 5)] = Draw(random, -60, -1);
      return Solved(*test, solution) &&
             Defeats(*test, *solution, WithinRectangle(*test, kDetourMargin));
    }
    case KindPastCellLimit: {
      DrawFaces(random, test, -32, 10);
      if (!Solved(*test, solution) || solution->cells.size() + 1 != kMaxPathCells) return false;
      DiePath longer;
      return SolveDiePath(*test, &longer, kMaxPathCells + 1) == SolveFound &&
             longer.length < solution->length;
    }
    case KindTinyAndHuge: {
      // Two faces that can score one after the other, so that a loop of
      // them pays, the first one roll from the start; the third small one
      // anywhere. Two large faces on the path would go past 32767, so the
      // end is near.
      test->end = test->start;
      for (int32_t step = Draw(random, 0, 3); step > 0; --step)
        test->end = RandomNeighbour(random, test->end);
      DrawFaces(random, test, 20000, kIntegerHighest);
      constexpr int32_t kBesideStart[4] = {1, 2, 4, 6};
      const int32_t first = kBesideStart[random.Between(0, 3)];
      int32_t second = first;
      while (second == first || OppositeFace(second) == first) second = Draw(random, 1, 6);
      test->faceNumbers[first - 1] = Draw(random, -3, -1);
      test->faceNumbers[second - 1] = Draw(random, -3, -1);
      if (random.Between(0, 1) == 0) test->faceNumbers[random.Between(0, 5)] = Draw(random, -3, -1);
      return Solved(*test, solution);
    }
  }
  return false;
}

// Nearby seeds and indices still give unrelated draws.
uint64_t MixSeed(uint64_t seed, int32_t index) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<uint32_t>(index);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

GenerateOutcome GenerateCase(const GeneratorSettings& settings, DieCase* test,
                             DiePath* solution) {
  if (2 * int64_t{settings.lowestFace} > kIntegerHighest)
    return GenerateLowestFaceTooHigh;
  if (settings.highestFace < 0 &&
      (kMaxPathCells - 1) * int64_t{settings.highestFace} < kIntegerLowest)
    return GenerateHighestFaceTooLow;
  SeededRandom random(settings.seed);
  for (int32_t attempt = 0; attempt < kGenerateAttempts; ++attempt) {
    test->start = RandomCell(random, settings.area);
    test->end = RandomCell(random, settings.area);
    DrawFaces(random, test, settings.lowestFace, settings.highestFace);
    if (Solved(*test, solution)) return GenerateMade;
  }
  return GenerateNoReadableOptimum;
}

CaseKind KindOfSetCase(int32_t index) {
  return static_cast<CaseKind>((index - 1) % kCaseKindCount);
}

bool IsEdgeCase(int32_t index) { return (index - 1) / kCaseKindCount % 2 == 0; }

bool GenerateSetCase(uint64_t seed, int32_t index, DieCase* test,
                     DiePath* solution) {
  SeededRandom random(MixSeed(seed, index));
  // A far detour is found in about one draw of twenty.
  const int32_t attempts =
      KindOfSetCase(index) == KindFarDetour ? 20 * kGenerateAttempts : kGenerateAttempts;
  for (int32_t attempt = 0; attempt < attempts; ++attempt)
    if (DrawSetCase(random, KindOfSetCase(index), IsEdgeCase(index), test, solution))
      return true;
  return false;
}
