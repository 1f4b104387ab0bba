#ifndef FRAMEWORK_BLANK_RUN_H_
#define FRAMEWORK_BLANK_RUN_H_

#include <cstddef>

// How many of the first bytes are blanks (tab, line feed, carriage return,
// space), up to length. Takes the widest scan the processor runs.
size_t CountLeadingBlanks(const char* bytes, size_t length);

// Each scan on its own, so that a test holds every one to the byte loop; a
// scan this build or processor lacks is null.
namespace blank_scan {
using Scan = size_t (*)(const char* bytes, size_t length);
extern const Scan kBytes;
extern const Scan kSse2;
Scan Avx2();    // null unless the processor and the system run AVX2
Scan Avx512();  // null unless they run AVX-512 with its byte operations
}  // namespace blank_scan

#endif  // FRAMEWORK_BLANK_RUN_H_
