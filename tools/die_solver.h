#ifndef TOOLS_DIE_SOLVER_H_
#define TOOLS_DIE_SOLVER_H_

#include <cstdint>

#include "tools/die_test.h"

enum SolveOutcome : uint8_t {
  SolveFound,
  // The start or the end cell lies off the board.
  SolveOffBoard,
  // No walk of 2 to cellLimit cells joins the start to the end.
  SolveNoPath,
};

// The least length of a path of 2 to cellLimit cells from the start to the
// end on the board, the die starting in orientation 1, and one path of that
// length (of the fewest cells among them). Negative faces can make loops pay,
// so the cell limit is part of the problem, not a guard.
SolveOutcome SolveDiePath(const DieTest& test, BoardSize board,
                          int32_t cellLimit, DiePath* path);

#endif  // TOOLS_DIE_SOLVER_H_
