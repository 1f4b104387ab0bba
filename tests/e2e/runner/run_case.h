#ifndef TESTS_E2E_RUNNER_RUN_CASE_H_
#define TESTS_E2E_RUNNER_RUN_CASE_H_

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct RunnerOptions {
  std::string checker;  // absolute: the checker runs in the scratch dir
  std::chrono::seconds timeout{60};
  bool keep_scratch = false;
};

struct CaseVerdict {
  enum class Kind { kPassed, kFailed, kSkipped };
  Kind kind = Kind::kPassed;
  std::vector<std::string> findings;  // why it failed or was skipped
};

// Prepares a scratch dir from the case folder, runs the checker in it and
// holds everything it left against the case's expectations.
CaseVerdict RunCase(const RunnerOptions& options, const std::filesystem::path& folder);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_RUN_CASE_H_
