#ifndef PLATFORM_WIN32_CONSOLE_ATTRIBUTE_H_
#define PLATFORM_WIN32_CONSOLE_ATTRIBUTE_H_

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// A text-mode console's attribute: the foreground in the low four bits, the
// background above it, whose top bit blinks (or brightens the background).
// The report's colour goes on the background found at the cursor, never
// blinking; everything else of the attribute found is dropped.
constexpr uint16_t ReportAttribute(uint16_t found, Colour colour) {
  return static_cast<uint16_t>((found & 0x70u) | colour);
}

}  // namespace platform

#endif  // PLATFORM_WIN32_CONSOLE_ATTRIBUTE_H_
