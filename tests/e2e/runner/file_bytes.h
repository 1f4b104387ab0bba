#ifndef TESTS_E2E_RUNNER_FILE_BYTES_H_
#define TESTS_E2E_RUNNER_FILE_BYTES_H_

#include <string>
#include <string_view>

namespace e2e {

std::string ErrnoText(int error);

// Whole contents of a file; throws CaseBroken naming it when it cannot be
// read.
std::string ReadCaseFile(const std::string& path);

// Throws CaseBroken naming `what` when not every byte could be written.
void WriteAll(int fd, std::string_view bytes, const std::string& what);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_FILE_BYTES_H_
