#ifndef TESTS_E2E_RUNNER_FILL_PATTERN_H_
#define TESTS_E2E_RUNNER_FILL_PATTERN_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "setup_script.h"

namespace e2e {

// Writes prefix and then the pattern's bytes until the file holds
// total_size bytes. The same request always gives the same bytes.
void WriteGenerated(int fd, std::string_view prefix, uint64_t total_size,
                    FillPattern pattern, const std::string& what);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_FILL_PATTERN_H_
