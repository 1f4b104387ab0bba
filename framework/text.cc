/*
 * Appends numbers and quoted text to a FixedString through Append, so whatever passes 255
 * characters is cut.
 */
#include "framework/text.h"

FixedString& FixedString::AppendSigned(int64_t value) {
  char digits[24];
  size_t count = 0;
  // Built from the magnitude as unsigned, so the most negative value works.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  // Runs once even for zero, giving "0"; digits come out lowest first and are appended backwards.
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) Append('-');
  while (count > 0) Append(digits[--count]);
  return *this;
}

FixedString& FixedString::AppendShown(TextView text) {
  size_t start = length_;
  Append(text);
  for (size_t i = start; i < length_; ++i) {
    // Unsigned, or Cyrillic bytes above 127 could compare as negative and become '?'.
    uint8_t byte = static_cast<uint8_t>(bytes_[i]);
    if (byte < 32 || byte == 127) bytes_[i] = '?';
  }
  return *this;
}
