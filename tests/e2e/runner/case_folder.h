#ifndef TESTS_E2E_RUNNER_CASE_FOLDER_H_
#define TESTS_E2E_RUNNER_CASE_FOLDER_H_

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_support/child_process.h"

namespace e2e {

// The case folder is malformed, or the runner could not prepare or run it:
// the case fails without the checker being at fault.
class CaseBroken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The case needs something this machine, user or launcher cannot give it.
class CaseSkipped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum StepKind : uint8_t { StepMode, StepDirectory, StepFifo, StepGenerate };
enum FillPattern : uint8_t { FillBlanks, FillJunk };

// One step that lays out what git cannot carry, in the order written.
struct FileStep {
  StepKind kind = StepDirectory;
  std::string path;
  mode_t mode = 0;  // StepMode
  // StepGenerate: size bytes in all, the prefix file's first.
  uint64_t size = 0;
  FillPattern pattern = FillBlanks;
  std::optional<std::string> prefixPath;
};

// A FIFO the runner writes while the checker runs, a chunk at a time.
struct SlowFifo {
  std::string path;
  std::string sourcePath;  // a file of the case: what is written
  size_t chunkBytes = 1;
  std::chrono::milliseconds pause{0};
};

// What one case folder says: how to call the checker and what must follow.
struct CaseFolder {
  std::filesystem::path folder;
  std::vector<std::string> arguments;
  std::string expectedStdout;
  int expectedStatus = 0;
  std::optional<std::string> expectedResult;
  // Top-level entries that are copied into the scratch dir, sorted.
  std::vector<std::string> dataNames;

  // From `setup`.
  std::vector<FileStep> fileSteps;
  std::vector<SlowFifo> slowFifos;
  ChildConsole console = ConsolePipe;
  bool unprivileged = false;
  bool posixOnly = false;
  std::optional<uint64_t> fileSizeLimit;
  std::optional<uint64_t> descriptorLimit;
  std::optional<uint64_t> stackLimit;
  int closedDescriptor = -1;
  int parallelRuns = 1;
};

// Throws CaseBroken when the folder does not follow the case format.
CaseFolder LoadCase(const std::filesystem::path& folder);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_CASE_FOLDER_H_
