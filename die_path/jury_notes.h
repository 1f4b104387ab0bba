#ifndef DIE_PATH_JURY_NOTES_H_
#define DIE_PATH_JURY_NOTES_H_

#include <cstdint>

#include "die_path/cells.h"
#include "framework/verdict.h"

// Why a path is wrong, as the jury reads it beside the verdict: the check
// passes these with its verdicts, and explain says the same.

// The step from cell `step` to the next one (from 1) goes nowhere a roll
// can take the die.
JuryNote IllegalStepNote(int32_t step, BoardCell from, BoardCell to);
JuryNote WrongStartNote(BoardCell path, BoardCell wanted);
JuryNote WrongEndNote(BoardCell path, BoardCell wanted);
JuryNote WrongSumNote(int64_t real, int32_t claimed, int32_t jury);
JuryNote ClaimAboveJuryNote(int32_t claimed, int32_t jury);
JuryNote BelowJuryNote(int64_t real, int32_t jury);

#endif  // DIE_PATH_JURY_NOTES_H_
