#ifndef TOOLS_TEST_GENERATOR_H_
#define TOOLS_TEST_GENERATOR_H_

#include <cstdint>

#include "tools/die_test.h"

struct GeneratorSettings {
  uint64_t seed = 1;
  BoardSize board;
  int32_t lowestFace = 1;
  int32_t highestFace = 100;
};

enum GenerateOutcome : uint8_t {
  GenerateMade,
  // A board of one cell has no path at all.
  GenerateBoardTooSmall,
  // Every draw had an optimum the checker cannot read; the face range is
  // too wide for the board.
  GenerateNoReadableOptimum,
};

inline constexpr int32_t kGenerateAttempts = 100;

// A random test on the board (start and end cells anywhere on it, possibly
// the same) with its optimal solution; the same settings give the same test.
GenerateOutcome GenerateTest(const GeneratorSettings& settings, DieTest* test,
                             DiePath* solution);

#endif  // TOOLS_TEST_GENERATOR_H_
