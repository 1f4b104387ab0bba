/*
 * Converts a token to a 32-bit integer by reading sign, base mark and digits in one pass. The
 * value is stored only on success, so a refused token leaves the caller's variable as it was.
 */
#include "framework/integer_syntax.h"

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool ParseLongint(TextView token, int32_t* value) {
  size_t i = 0;
  bool negative = false;
  if (i < token.length && (token.data[i] == '+' || token.data[i] == '-')) {
    negative = token.data[i] == '-';
    ++i;
  }
  bool hexadecimal = i < token.length && token.data[i] == '$';
  if (hexadecimal) ++i;
  // Refuses an empty token and a sign or "$" without digits.
  if (i == token.length) return false;

  // Held below 2^33 while digits come, so leading zeros of any count pass
  // and nothing overflows.
  uint64_t magnitude = 0;
  const uint64_t base = hexadecimal ? 16 : 10;
  const uint64_t limit = hexadecimal ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  for (; i < token.length; ++i) {
    int digit = hexadecimal ? HexDigitValue(token.data[i])
                            : (token.data[i] >= '0' && token.data[i] <= '9'
                                   ? token.data[i] - '0'
                                   : -1);
    if (digit < 0) return false;
    magnitude = magnitude * base + static_cast<uint64_t>(digit);
    // Testing after each digit keeps the product small: at most 0xFFFFFFFF * 16 + 15, which fits
    // 64 bits.
    if (magnitude > limit) return false;
  }
  uint32_t bits = static_cast<uint32_t>(magnitude);
  // Unsigned negation wraps: 0xFFFFFFFF becomes 1.
  if (negative) bits = 0u - bits;
  *value = static_cast<int32_t>(bits);
  return true;
}
