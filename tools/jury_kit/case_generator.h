#ifndef TOOLS_JURY_KIT_CASE_GENERATOR_H_
#define TOOLS_JURY_KIT_CASE_GENERATOR_H_

#include <cstdint>

#include "tools/jury_kit/die_case.h"

// Where the start and the end cells are drawn: the first letterCount
// letters and the first digitCount digits. Paths, and so the answer, still
// run over the whole board.
struct PlacementArea {
  int32_t letterCount = kLetterCount;
  int32_t digitCount = kDigitCount;
};

struct GeneratorSettings {
  uint64_t seed = 1;
  PlacementArea area;
  int32_t lowestFace = 1;
  int32_t highestFace = 100;
};

enum class [[nodiscard]] GenerateOutcome : uint8_t {
  GenerateMade,
  // Every path has two cells or more, so its length is at least twice the
  // lowest face: above 32767 here.
  GenerateLowestFaceTooHigh,
  // Some path of 998 or 999 cells always joins the cells, each cell at most
  // the highest face: below -32768 here.
  GenerateHighestFaceTooLow,
  // Every draw had an optimum outside -32768..32767.
  GenerateNoReadableOptimum,
};
using enum GenerateOutcome;

inline constexpr int32_t kGenerateAttempts = 100;

// A random test with its optimal solution; the same settings give the same
// test on every machine.
GenerateOutcome GenerateCase(const GeneratorSettings& settings, DieCase* test,
                             DiePath* solution);

// A whole test set cycles through these kinds, so that any twelve tests in
// a row hold one of each. Each is there to fail a family of wrong
// solutions; doc/jury-tools.md's table of kinds says which.
enum CaseKind : uint8_t {
  // Start and end within two cells of a corner, where the edge cuts rolls.
  KindCorner,
  KindSameCell,
  // Some faces below zero, and the best path takes a detour, short of the
  // cell limit.
  KindPayingLoops,
  // The best path needs all 999 cells: no path of fewer is as short.
  KindCellLimit,
  // Faces at -32768 and 32767, with an optimum still readable.
  KindExtremeFaces,
  // An optimum of 32000..32767, and 32767 itself in every other test of
  // the kind, the first among them.
  KindNearHighest,
  // An optimum of -32768..-32000, and -32768 itself as above.
  KindNearLowest,
  KindAnywhere,
  // Every mistake of DieMistake gives another length than the true one.
  KindDieModel,
  // Start and end at a corner, and every best path leaves their rectangle
  // widened by two cells.
  KindFarDetour,
  // The best path has 998 cells, and one of 1000, past the limit, would be
  // shorter still.
  KindPastCellLimit,
  // Faces of -3..-1 among faces of 20000..32767: the best path gathers the
  // small ones while its sums pass far beyond 16 bits.
  KindTinyAndHuge,
};
inline constexpr int32_t kCaseKindCount = 12;

CaseKind KindOfSetCase(int32_t index);
// Whether test number index, of a kind near an edge, is on the edge itself.
bool IsEdgeCase(int32_t index);

// Test number index (from 1) of the set that seed fixes; false only if no
// draw of its kind made a readable test.
bool GenerateSetCase(uint64_t seed, int32_t index, DieCase* test,
                     DiePath* solution);

#endif  // TOOLS_JURY_KIT_CASE_GENERATOR_H_
