#ifndef DIE_PATH_CHECK_DIE_PATH_H_
#define DIE_PATH_CHECK_DIE_PATH_H_

#include <cstdint>

// The most cells a path may have; one more is refused before it is read.
inline constexpr int32_t kMaxPathCells = 999;

// Replays the contestant's path on the die and ends the run with the verdict.
// The streams are read in a fixed order: the claimed length, the jury's
// length, the path to the end of the output, and only then the input.
[[noreturn]] void CheckDiePath();

class CheckObserver;

// The same check, telling observer what it sees; CheckDiePath takes it when
// an observer is installed.
[[noreturn]] void CheckObservedPath(CheckObserver* observer);

#endif  // DIE_PATH_CHECK_DIE_PATH_H_
