#ifndef FRAMEWORK_READING_RULES_H_
#define FRAMEWORK_READING_RULES_H_

#include <cstddef>
#include <cstdint>

#include "framework/char_set.h"
#include "framework/text.h"

// What the streams accept, in one place: the checker reads by these rules
// and the jury's tools judge test files by them, so the two cannot drift.
// The blanks (BlankChars) and the end mark (EofMark) are the character
// set's; a file ends at its first EofMark.

// The longest word a stream delivers; one more character is a fault.
inline constexpr size_t kWordCapacity = FixedString::kCapacity;

// ReadInteger's range: a signed 16-bit integer.
inline constexpr int32_t kIntegerLowest = INT16_MIN;
inline constexpr int32_t kIntegerHighest = INT16_MAX;

constexpr bool FitsInteger(int64_t value) {
  return value >= kIntegerLowest && value <= kIntegerHighest;
}

#endif  // FRAMEWORK_READING_RULES_H_
