#ifndef TESTS_E2E_RUNNER_CASE_DEFINITION_H_
#define TESTS_E2E_RUNNER_CASE_DEFINITION_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// What one case folder says: how to call the checker and what must follow.
struct CaseDefinition {
  std::filesystem::path folder;
  std::vector<std::string> arguments;
  std::string expected_stdout;
  int expected_status = 0;
  std::optional<std::string> expected_result;
  std::string setup_text;
  // Top-level entries of the folder that are copied into the scratch dir.
  std::vector<std::string> data_names;
};

// Throws CaseBroken when the folder does not follow the case format.
CaseDefinition LoadCase(const std::filesystem::path& folder);

// One argument per line; a final newline ends the last line rather than
// starting an empty argument.
std::vector<std::string> SplitArgumentLines(std::string_view text);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_CASE_DEFINITION_H_
