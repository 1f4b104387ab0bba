#ifndef PLATFORM_TERMINAL_COLOURS_H_
#define PLATFORM_TERMINAL_COLOURS_H_

#include "platform/platform.h"

// What a terminal gets for the report's colours and tone. Foreground only:
// the user's background stays, and nothing ever blinks.
namespace platform {

inline constexpr const char* kDefaultForeground = "\x1b[39m";
inline constexpr const char* kBell = "\a";

// The bright palette numbers map to the bright SGR colours.
constexpr const char* ForegroundSequence(Colour colour) {
  switch (colour) {
    case ColourLightGrey: return "\x1b[37m";
    case ColourLightGreen: return "\x1b[92m";
    case ColourLightCyan: return "\x1b[96m";
    case ColourLightRed: return "\x1b[91m";
    case ColourYellow: return "\x1b[93m";
  }
  return kDefaultForeground;
}

// A judging system captures plain text, so only a terminal gets escapes;
// after a coloured report the terminal gets its own colour back, once. The
// real console and the in-memory one both follow this, so a test of the
// double covers the real console's rule.
class TerminalColours {
 public:
  constexpr explicit TerminalColours(bool terminal) : terminal_(terminal) {}

  // Each returns the bytes to write now; empty when there are none.
  const char* Switch(Colour colour) {
    if (!terminal_) return "";
    coloured_ = true;
    return ForegroundSequence(colour);
  }
  const char* Tone() const { return terminal_ ? kBell : ""; }
  const char* End() {
    if (!coloured_) return "";
    coloured_ = false;
    return kDefaultForeground;
  }

 private:
  bool terminal_;
  bool coloured_ = false;
};

}  // namespace platform

#endif  // PLATFORM_TERMINAL_COLOURS_H_
