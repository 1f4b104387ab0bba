#ifndef TOOLS_DIE_TEST_H_
#define TOOLS_DIE_TEST_H_

#include <cstdint>
#include <vector>

// A cell by its indices as the checker forms them: letter a..z is 1..26,
// digit 1..9 is 1..9.
struct BoardCell {
  int32_t letter = 1;
  int32_t digit = 1;

  bool operator==(const BoardCell& other) const = default;
};

inline constexpr int32_t kLetterCount = 26;
inline constexpr int32_t kDigitCount = 9;

// The checker reads no path of more cells than this.
inline constexpr int32_t kPathCellLimit = 999;

// What a test's input file holds.
struct DieTest {
  BoardCell start;
  BoardCell end;
  int32_t faceNumbers[6] = {};  // face k at [k - 1]
};

// The cells a path may use: the first letterCount letters and the first
// digitCount digits.
struct BoardSize {
  int32_t letterCount = kLetterCount;
  int32_t digitCount = kDigitCount;

  bool Holds(BoardCell cell) const {
    return cell.letter >= 1 && cell.letter <= letterCount && cell.digit >= 1 &&
           cell.digit <= digitCount;
  }
};

struct DiePath {
  int64_t length = 0;
  std::vector<BoardCell> cells;
};

// The length that the checker reads: a signed 16-bit integer.
inline bool FitsCheckerInteger(int64_t value) {
  return value >= -32768 && value <= 32767;
}

#endif  // TOOLS_DIE_TEST_H_
