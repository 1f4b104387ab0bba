/*
 * Checks the exact bytes TerminalColours hands a console: escapes and a bell for a terminal,
 * nothing for a pipe. Report plays one whole report through its own copy of the object, while the
 * last test calls a single object directly to follow its state from call to call.
 */
#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// One report as a console writes it: colour, text, tone, end.
std::string Report(TerminalColours colours, Colour colour) {
  std::string bytes = colours.Switch(colour);
  bytes += "text";
  bytes += colours.Tone();
  bytes += colours.End();
  return bytes;
}

TEST(TerminalColoursTest, TerminalGetsTheBrightForegroundThenItsOwnBack) {
  const struct {
    Colour colour;
    const char* escape;
  } cases[] = {
      {ColourLightGrey, "\x1b[37m"}, {ColourLightGreen, "\x1b[92m"},
      {ColourLightCyan, "\x1b[96m"}, {ColourLightRed, "\x1b[91m"},
      {ColourYellow, "\x1b[93m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Report(TerminalColours(true), c.colour),
              std::string(c.escape) + "text\a\x1b[39m")
        << int{c.colour};
  }
}

TEST(TerminalColoursTest, PipeGetsPlainTextOnly) {
  // Switch, Tone and End return empty strings here, so just the text is left.
  EXPECT_EQ(Report(TerminalColours(false), ColourLightRed), "text");
}

TEST(TerminalColoursTest, OwnColourComesBackOnceAndOnlyAfterColour) {
  TerminalColours colours(true);
  EXPECT_STREQ(colours.End(), "");
  colours.Switch(ColourLightGreen);
  // Two colour changes in a row still need one return to the default.
  colours.Switch(ColourLightGrey);
  EXPECT_STREQ(colours.End(), "\x1b[39m");
  EXPECT_STREQ(colours.End(), "");
}

}  // namespace
}  // namespace platform
