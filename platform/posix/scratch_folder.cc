/*
 * Makes a uniquely named scratch folder, registers it with the interruption handler while it is
 * due for removal, and deletes its tree at the end. The constructor installs the handler before
 * making the folder and keeps the slot it gets in held_. The destructor or Keep gives that slot
 * back.
 */
#include "platform/posix/scratch_folder.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/posix/interruption_cleanup.h"

namespace {

std::string SafeFileNamePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c >= '0' && c <= '9') || c == '-' || c == '_';
    // A slash would add a folder level to the mkdtemp pattern: "a/b c" becomes "a_b_c".
    part += plain ? c : '_';
  }
  return part;
}

}  // namespace

void RemoveFolderTree(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return;
  if (!S_ISDIR(info.st_mode)) {
    ::unlink(path.c_str());
    return;
  }
  ::chmod(path.c_str(), 0700);
  std::error_code ignored;
  // Listed in full first, so that nothing is removed from a folder still being iterated.
  std::vector<std::string> children;
  for (std::filesystem::directory_iterator it(path, ignored), end;
       !ignored && it != end; it.increment(ignored))
    children.push_back(it->path().string());
  for (const std::string& child : children) RemoveFolderTree(child);
  ::rmdir(path.c_str());
}

ScratchFolder::ScratchFolder(std::string_view label) {
  CleanUpOnInterruption();
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" +
                        SafeFileNamePart(label) + "-XXXXXX";
  // Blocked until it is held, so that no interruption falls between.
  const sigset_t ending = InterruptionSignals();
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &ending, &before);
  if (::mkdtemp(pattern.data()) != nullptr) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(pattern, error);
    path_ = error ? pattern : absolute.string();
    held_ = HoldFolder(path_.c_str());
  } else {
    error_ = "cannot make " + pattern + ": " + std::strerror(errno);
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

ScratchFolder::~ScratchFolder() {
  // Removed before its slot is released, so a signal halfway through still finds the folder held.
  if (!keep_ && !path_.empty()) RemoveFolderTree(path_);
  ReleaseFolder(held_);
}

std::string ScratchFolder::FreshName(const char* prefix) {
  // The atomic increment gives each caller its own number, starting at 1.
  return path_ + "/" + prefix + "-" + std::to_string(++names_);
}

void ScratchFolder::Keep() {
  keep_ = true;
  ReleaseFolder(held_);
  // The destructor releases held_ again; -1 keeps it from naming a slot since taken by another
  // folder.
  held_ = -1;
}
