/*
 * Draws random tests until one has an optimal length that fits the checker's integer, or the
 * attempts run out. A single generator, seeded once, feeds every draw, so the order of the draws
 * is part of what a seed means.
 */
#include "tools/test_generator.h"

#include "tools/die_solver.h"
#include "tools/seeded_random.h"

namespace {

BoardCell RandomCell(SeededRandom& random, BoardSize board) {
  // Braces evaluate left to right, so the letter is drawn before the digit on any compiler.
  return BoardCell{static_cast<int32_t>(random.Between(1, board.letterCount)),
                   static_cast<int32_t>(random.Between(1, board.digitCount))};
}

}  // namespace

GenerateOutcome GenerateTest(const GeneratorSettings& settings, DieTest* test,
                             DiePath* solution) {
  if (settings.board.letterCount * settings.board.digitCount < 2)
    return GenerateBoardTooSmall;
  SeededRandom random(settings.seed);
  for (int32_t attempt = 0; attempt < kGenerateAttempts; ++attempt) {
    test->start = RandomCell(random, settings.board);
    test->end = RandomCell(random, settings.board);
    for (int32_t& number : test->faceNumbers)
      number = static_cast<int32_t>(
          random.Between(settings.lowestFace, settings.highestFace));
    // Any board of two cells or more joins every pair of cells, so the
    // solver always finds a path here.
    if (SolveDiePath(*test, settings.board, kPathCellLimit, solution) ==
            SolveFound &&
        FitsCheckerInteger(solution->length))
      return GenerateMade;
  }
  // *test now holds the last rejected draw, so it is of use only after GenerateMade.
  return GenerateNoReadableOptimum;
}
