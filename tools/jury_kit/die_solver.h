#ifndef TOOLS_JURY_KIT_DIE_SOLVER_H_
#define TOOLS_JURY_KIT_DIE_SOLVER_H_

#include <cstdint>

#include "die_path/check_die_path.h"
#include "tools/jury_kit/die_case.h"

enum class [[nodiscard]] SolveOutcome : uint8_t {
  SolveFound,
  // The start or the end cell is not a cell a1..z9.
  SolveOffBoard,
  // No walk of 2 to cellLimit cells joins the start to the end.
  SolveNoPath,
};
// One by one, not "using enum": the Polygon package builds this header as
// C++17.
inline constexpr SolveOutcome SolveFound = SolveOutcome::SolveFound;
inline constexpr SolveOutcome SolveOffBoard = SolveOutcome::SolveOffBoard;
inline constexpr SolveOutcome SolveNoPath = SolveOutcome::SolveNoPath;

// The least length of a path of 2 to cellLimit cells from the start to the
// end over the whole board a1..z9, the die starting in orientation 1, and
// one path of that length (of the fewest cells among them). This is the
// length the checker holds a jury's answer to, whatever part of the board a
// test was drawn on. Negative faces can make loops pay, so the cell limit is
// part of the problem, not a guard.
SolveOutcome SolveDiePath(const DieCase& test, DiePath* path,
                          int32_t cellLimit = kMaxPathCells);

#endif  // TOOLS_JURY_KIT_DIE_SOLVER_H_
