#ifndef FRAMEWORK_BLANK_RUN_H_
#define FRAMEWORK_BLANK_RUN_H_

#include <cstddef>

// How many of the first bytes are blanks (tab, line feed, carriage return,
// space), up to length.
size_t CountLeadingBlanks(const char* bytes, size_t length);

#endif  // FRAMEWORK_BLANK_RUN_H_
