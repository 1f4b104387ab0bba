#include "platform/win32/console_attribute.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ConsoleAttributeTest, ColourGoesOnTheBackgroundFoundWithoutBlinking) {
  const struct {
    uint16_t found;
    Colour colour;
    uint16_t expected;
  } cases[] = {
      {0x07, ColourLightGreen, 0x0A},  // grey on black
      {0x1F, ColourLightRed, 0x1C},    // white on blue: blue stays
      {0x70, ColourLightCyan, 0x7B},   // black on grey
      {0x9E, ColourYellow, 0x1E},      // blinking blue loses the blink
      {0xF0, ColourLightGrey, 0x77},
      {0x4000 | 0x8000 | 0x2E, ColourLightGreen, 0x2A},  // no reverse, no line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReportAttribute(c.found, c.colour), c.expected)
        << std::hex << c.found << " " << int{c.colour};
  }
}

}  // namespace
}  // namespace platform
