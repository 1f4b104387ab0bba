/*
 * Runs one table of texts and ranges through ParseOptionNumber, checking the answer for each row
 * and the parsed number for the accepted ones.
 */
#include "tools/option_number.h"

#include <gtest/gtest.h>

namespace {

struct OptionCase {
  const char* text;
  int64_t low;
  int64_t high;
  bool accepted;
  int64_t value;
};

TEST(OptionNumberTest, TakesPlainDecimalsWithinTheRange) {
  const OptionCase cases[] = {
      {"26", 1, 26, true, 26},
      {"+1", 1, 26, true, 1},
      {"-32768", -32768, 32767, true, -32768},
      {"007", 0, 10, true, 7},
      {"9223372036854775807", 0, INT64_MAX, true, INT64_MAX},
      {"-9223372036854775808", INT64_MIN, 0, true, INT64_MIN},
      {"27", 1, 26, false, 0},
      {"0", 1, 26, false, 0},
      {"9223372036854775808", 0, INT64_MAX, false, 0},
      {"99999999999999999999999", 0, INT64_MAX, false, 0},
      {"", 0, 10, false, 0},
      {"-", 0, 10, false, 0},
      {"1x", 0, 10, false, 0},
      {" 1", 0, 10, false, 0},
      {"$A", 0, 100, false, 0},
  };
  for (const OptionCase& c : cases) {
    int64_t value = 0;
    EXPECT_EQ(ParseOptionNumber(c.text, c.low, c.high, &value), c.accepted)
        << '"' << c.text << '"';
    // The 0 in a rejected row is a filler: the parser leaves value alone when it refuses, so there
    // is no number to compare.
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
