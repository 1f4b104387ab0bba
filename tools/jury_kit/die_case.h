#ifndef TOOLS_JURY_KIT_DIE_CASE_H_
#define TOOLS_JURY_KIT_DIE_CASE_H_

#include <cstdint>
#include <vector>

#include "die_path/cells.h"

// The checker accepts every cell a1..z9 on a path, so the whole board is
// the one every answer is computed on.
constexpr bool OnBoard(BoardCell cell) { return IsCell(cell.letter, cell.digit); }

// What a test's input file holds.
struct DieCase {
  BoardCell start;
  BoardCell end;
  int32_t faceNumbers[6] = {};  // face k at [k - 1]
};

struct DiePath {
  int64_t length = 0;
  std::vector<BoardCell> cells;
};

#endif  // TOOLS_JURY_KIT_DIE_CASE_H_
