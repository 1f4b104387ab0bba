/*
 * Turns an option's text into a bounded int64_t by gathering an unsigned magnitude and applying
 * the sign last, writing *value only on success.
 */
#include "tools/option_number.h"

bool ParseOptionNumber(const char* text, int64_t low, int64_t high,
                       int64_t* value) {
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (*text == '\0') return false;
  // The magnitude of INT64_MIN is the most that any value can need.
  constexpr uint64_t kMagnitudeLimit = uint64_t{1} << 63;
  uint64_t magnitude = 0;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
    uint64_t digit = static_cast<uint64_t>(*text - '0');
    // Divides before multiplying so that the product cannot wrap: after 922337203685477580 a digit
    // 8 passes and a 9 does not.
    if (magnitude > (kMagnitudeLimit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  if (!negative && magnitude == kMagnitudeLimit) return false;
  int64_t number = negative ? static_cast<int64_t>(0 - magnitude)
                            : static_cast<int64_t>(magnitude);
  if (number < low || number > high) return false;
  *value = number;
  return true;
}
