#ifndef TOOLS_OPTION_NUMBER_H_
#define TOOLS_OPTION_NUMBER_H_

#include <cstdint>

// A command-line value: an optional sign and decimal digits, nothing else,
// within low..high.
bool ParseOptionNumber(const char* text, int64_t low, int64_t high,
                       int64_t* value);

#endif  // TOOLS_OPTION_NUMBER_H_
