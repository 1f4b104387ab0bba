#ifndef TOOLS_JURY_KIT_MISTAKEN_SEARCH_H_
#define TOOLS_JURY_KIT_MISTAKEN_SEARCH_H_

#include <cstdint>

#include "die_path/check_die_path.h"
#include "tools/jury_kit/die_case.h"

// The search a wrong solution does: the die, the cells or the cell limit
// taken another way than the rules' own. A test defeats the mistake when
// this search's least length differs from the true one.
struct MistakenSearch {
  // For each roll (RollDirection, from 1), how the die turns on it; 0 where
  // it does not turn at all.
  int8_t turnsAs[5] = {0, 1, 2, 3, 4};
  int32_t scoredPosition = 5;
  int32_t cellLimit = kMaxPathCells;
  // The corners of the only cells the search walks on.
  BoardCell lowest = {1, 1};
  BoardCell highest = {kLetterCount, kDigitCount};
};

// Mistakes in reading the die, each alone.
enum DieMistake : uint8_t {
  DieNeverTurns,
  DieNorthSouthSwapped,
  DieEastWestSwapped,
  // A roll along the letters turns the die as one along the digits should.
  DieAxesSwapped,
  DieTopScored,
};
inline constexpr int32_t kDieMistakeCount = 5;

MistakenSearch WithDieMistake(DieMistake mistake);
// Only the rectangle of the start and the end, widened by margin cells.
MistakenSearch WithinRectangle(const DieCase& test, int32_t margin);

// The least length that search finds from the start to the end; false when
// it finds no path at all.
bool MistakenLength(const DieCase& test, const MistakenSearch& search, int64_t* length);

#endif  // TOOLS_JURY_KIT_MISTAKEN_SEARCH_H_
