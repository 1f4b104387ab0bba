#ifndef PLATFORM_POSIX_SCRATCH_FOLDER_H_
#define PLATFORM_POSIX_SCRATCH_FOLDER_H_

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

// A fresh folder under $TMPDIR (else /tmp), removed with everything in it
// when it goes, and by the interruption handler when a signal ends the
// program first: none is ever left, unless kept.
class ScratchFolder {
 public:
  // label begins the name, so that a kept folder says whose it is.
  explicit ScratchFolder(std::string_view label = "test");
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // Absolute; empty when the folder could not be made, error() then says
  // why.
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

  // A name in it that no other caller gets, from any thread: "run-7".
  std::string FreshName(const char* prefix);

  // Left in place at the end, for a look at what the program left.
  void Keep();

 private:
  std::string path_;
  std::string error_;
  int held_ = -1;
  bool keep_ = false;
  std::atomic<int64_t> names_{0};
};

// Removes path and all under it, never following a symbolic link, even
// where a program took away its own right to enter a folder.
void RemoveFolderTree(const std::string& path);

#endif  // PLATFORM_POSIX_SCRATCH_FOLDER_H_
