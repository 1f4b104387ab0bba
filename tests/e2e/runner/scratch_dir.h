#ifndef TESTS_E2E_RUNNER_SCRATCH_DIR_H_
#define TESTS_E2E_RUNNER_SCRATCH_DIR_H_

#include <filesystem>
#include <string_view>

namespace e2e {

// A fresh directory under $TMPDIR (or /tmp) that one case runs in; removed
// with everything in it unless kept.
class ScratchDir {
 public:
  explicit ScratchDir(std::string_view case_name);
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir();

  const std::filesystem::path& path() const { return path_; }
  void Keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  bool keep_ = false;
};

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_SCRATCH_DIR_H_
