#ifndef DIE_PATH_CELLS_H_
#define DIE_PATH_CELLS_H_

#include <cstdint>

// A cell is written as a letter a..z and a digit 1..9, and known by the two
// indices from 1 (a1 is 1 and 1, z9 is 26 and 9). A path may use every
// cell: there is no smaller board. The jury's tools read and write cells by
// these too.
inline constexpr int32_t kLetterCount = 26;
inline constexpr int32_t kDigitCount = 9;

constexpr int32_t LetterIndex(char letter) {
  return static_cast<uint8_t>(letter) - 96;
}
constexpr int32_t DigitIndex(char digit) {
  return static_cast<uint8_t>(digit) - 48;
}
// The characters that write an index back.
constexpr char LetterOf(int32_t letter) { return static_cast<char>(96 + letter); }
constexpr char DigitOf(int32_t digit) { return static_cast<char>(48 + digit); }
// The digit 0 is refused.
constexpr bool IsCell(int32_t letter, int32_t digit) {
  return static_cast<uint32_t>(letter - 1) < static_cast<uint32_t>(kLetterCount) &&
         static_cast<uint32_t>(digit - 1) < static_cast<uint32_t>(kDigitCount);
}

// A cell by its indices.
struct BoardCell {
  int32_t letter = 1;
  int32_t digit = 1;

  bool operator==(const BoardCell& other) const = default;
};

#endif  // DIE_PATH_CELLS_H_
