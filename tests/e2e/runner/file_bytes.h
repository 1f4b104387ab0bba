#ifndef TESTS_E2E_RUNNER_FILE_BYTES_H_
#define TESTS_E2E_RUNNER_FILE_BYTES_H_

#include <string>
#include <string_view>

namespace e2e {

std::string ErrnoText(int error);

// Whole contents of a file named relative to dir_fd (or AT_FDCWD); throws
// CaseBroken naming the file when it cannot be read.
std::string ReadFileAt(int dir_fd, const std::string& name);

// Throws CaseBroken naming `what` when not every byte could be written.
void WriteAll(int fd, std::string_view bytes, const std::string& what);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_FILE_BYTES_H_
