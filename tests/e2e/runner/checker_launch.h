#ifndef TESTS_E2E_RUNNER_CHECKER_LAUNCH_H_
#define TESTS_E2E_RUNNER_CHECKER_LAUNCH_H_

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "case_folder.h"
#include "test_support/child_process.h"

namespace e2e {

struct RunnerOptions {
  std::string checker;  // absolute: the checker runs in the scratch dir
  // A command the checker is started through, such as an emulator; it gets
  // the runner's environment, which it may need to find its own files.
  std::vector<std::string> launcher;
  std::chrono::seconds timeout{60};
  bool keepScratch = false;
};

// Runs the checker in the scratch dir (open as scratchFd) as the case says,
// all its parallel runs at once, while the runner writes its slow FIFOs.
// One outcome per run. Throws CaseSkipped or CaseBroken when the checker
// cannot be started.
std::vector<ChildOutcome> LaunchChecker(const RunnerOptions& options, const CaseFolder& folder,
                                        const std::filesystem::path& scratch, int scratchFd);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_CHECKER_LAUNCH_H_
