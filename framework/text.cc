#include "framework/text.h"

FixedString& FixedString::AppendSigned(int64_t value) {
  char digits[24];
  size_t count = 0;
  // Built from the magnitude as unsigned, so the most negative value works.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) Append('-');
  while (count > 0) Append(digits[--count]);
  return *this;
}
