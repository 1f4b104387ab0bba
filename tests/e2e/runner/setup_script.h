#ifndef TESTS_E2E_RUNNER_SETUP_SCRIPT_H_
#define TESTS_E2E_RUNNER_SETUP_SCRIPT_H_

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "test_support/child_process.h"

namespace e2e {

enum class FillPattern { kBlanks, kJunk, kDigits };

struct MakeDirectory {
  std::string path;
};
struct MakeFifo {
  std::string path;
};
struct MakeSymlink {
  std::string target;
  std::string path;
};
struct SetMode {
  std::string path;
  mode_t mode = 0;
};
struct GenerateFile {
  std::string path;
  uint64_t size = 0;
  FillPattern pattern = FillPattern::kBlanks;
  std::optional<std::string> prefix_path;
};
using FileStep = std::variant<MakeDirectory, MakeFifo, MakeSymlink, SetMode, GenerateFile>;

// What a case's `setup` file asks for beyond the files git can carry.
struct SetupScript {
  std::vector<FileStep> file_steps;  // in the order written
  std::vector<std::string> environment;  // NAME=VALUE
  bool unprivileged = false;
  bool terminal = false;
  ChildConsole console = ConsolePipe;
};

// Throws CaseBroken naming the line of any directive it does not know.
SetupScript ParseSetup(std::string_view text);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_SETUP_SCRIPT_H_
