#ifndef PLATFORM_TERMINAL_SEQUENCES_H_
#define PLATFORM_TERMINAL_SEQUENCES_H_

#include <cstdint>

// What a terminal gets for the report's colours and tone. Foreground only:
// the user's background stays, and nothing ever blinks.
namespace platform {

// The bright palette numbers map to the bright SGR colours; anything else
// the checker never asks for falls back to the terminal's own colour.
constexpr const char* ForegroundSequence(uint8_t colour) {
  switch (colour) {
    case 7: return "\x1b[37m";
    case 10: return "\x1b[92m";
    case 11: return "\x1b[96m";
    case 12: return "\x1b[91m";
    case 14: return "\x1b[93m";
    default: return "\x1b[39m";
  }
}

inline constexpr const char* kDefaultForeground = "\x1b[39m";
inline constexpr const char* kBell = "\a";

}  // namespace platform

#endif  // PLATFORM_TERMINAL_SEQUENCES_H_
