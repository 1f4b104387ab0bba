#ifndef TEST_SUPPORT_SCRATCH_DIRECTORY_H_
#define TEST_SUPPORT_SCRATCH_DIRECTORY_H_

#include <string>
#include <string_view>

// A fresh directory under $TMPDIR (or /tmp) for one test's files, removed
// with everything in it when the test ends, unless kept.
class ScratchDirectory {
 public:
  // label becomes part of the name, so a kept directory says whose it is.
  explicit ScratchDirectory(std::string_view label = "test");
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  // Empty when the directory could not be made; error() then says why.
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }
  std::string File(std::string_view name) const {
    return path_ + "/" + std::string(name);
  }
  void Keep() { keep_ = true; }

 private:
  std::string path_;
  std::string error_;
  bool keep_ = false;
};

#endif  // TEST_SUPPORT_SCRATCH_DIRECTORY_H_
