#ifndef TESTS_E2E_RUNNER_BYTE_DIFF_H_
#define TESTS_E2E_RUNNER_BYTE_DIFF_H_

#include <string>
#include <string_view>

namespace e2e {

// Bytes as one line of text: printable ASCII as is, \\ \t \r \n, and \xNN
// for everything else.
std::string Escaped(std::string_view bytes);

// Expected and actual bytes line by line, escaped, with the first
// difference marked and code page 866 text read out beside its escapes.
std::string DescribeDifference(std::string_view expected, std::string_view actual);

// Escaped and quoted, cut after a few hundred bytes with the full size said.
std::string Quoted(std::string_view bytes);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_BYTE_DIFF_H_
