/*
 * Makes a uniquely named directory and deletes its whole tree in the destructor unless Keep was
 * called. If it cannot be made, path_ stays empty and the destructor removes nothing.
 */
#include "test_support/scratch_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// "Suite/Case 1" becomes "Suite_Case_1"; a slash left in would point into a directory that may not
// exist.
std::string SafeFileNamePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c >= '0' && c <= '9') || c == '-' || c == '_';
    part += plain ? c : '_';
  }
  return part;
}

// Never follows a symlink, and opens up directories a test made unreadable.
void RemoveTree(const std::filesystem::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return;
  if (!S_ISDIR(info.st_mode)) {
    ::unlink(path.c_str());
    return;
  }
  ::chmod(path.c_str(), 0700);
  std::error_code ignored;
  // Listed in full before anything is removed, because deleting entries during the iteration could
  // affect what it still finds.
  std::vector<std::filesystem::path> children;
  for (std::filesystem::directory_iterator it(path, ignored), end;
       !ignored && it != end; it.increment(ignored))
    children.push_back(it->path());
  for (const auto& child : children) RemoveTree(child);
  ::rmdir(path.c_str());
}

}  // namespace

ScratchDirectory::ScratchDirectory(std::string_view label) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" +
                        SafeFileNamePart(label) + "-XXXXXX";
  // mkdtemp overwrites the six X in place, so pattern holds the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make " + pattern + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  if (!keep_ && !path_.empty()) RemoveTree(path_);
}
