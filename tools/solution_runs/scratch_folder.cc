/*
 * Creates the judge's temporary folders and removes them again. A ScratchFolder makes a uniquely
 * named folder and holds it for the interruption handling while it exists; a WorkingFolder takes a
 * fresh name from it and makes a folder there. Either one leaves path_ empty when creation fails,
 * and its destructor then removes nothing.
 */
#include "tools/solution_runs/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tools/solution_runs/interruption_cleanup.h"

namespace {

// A solution may leave a folder it cannot enter; the judge still removes
// it.
void RemoveWhatever(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (!error) return;
  // Rights are added to a folder when the walk reaches it, before the increment tries to enter it;
  // the removal is then tried once more.
  for (std::filesystem::recursive_directory_iterator entry(path, error), end;
       !error && entry != end; entry.increment(error))
    if (entry->is_directory(error))
      std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path, error);
}

}  // namespace

ScratchFolder::ScratchFolder() {
  CleanUpOnInterruption();
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                        "/diepath-judge-XXXXXX";
  // Blocked until it is held, so that no interruption falls between.
  const sigset_t ending = InterruptionSignals();
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &ending, &before);
  // mkdtemp writes the chosen name over the X's, so pattern itself holds the created path
  // afterwards.
  if (::mkdtemp(pattern.data()) != nullptr) {
    std::error_code error;
    // TMPDIR may be relative, and an absolute path still names the folder if the working directory
    // changes.
    const std::filesystem::path absolute = std::filesystem::absolute(pattern, error);
    path_ = error ? pattern : absolute.string();
    held_ = HoldFolder(path_.c_str());
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  RemoveWhatever(path_);
  // Released only after the removal, so the folder is still held if an interruption comes in the
  // middle of it.
  ReleaseFolder(held_);
}

std::string ScratchFolder::FreshName(const char* prefix) {
  return path_ + "/" + prefix + "-" + std::to_string(++names_);
}

WorkingFolder::WorkingFolder(ScratchFolder& scratch) {
  const std::string path = scratch.FreshName("run");
  std::error_code error;
  // An existing folder makes create_directory return false without an error, so path_ stays empty
  // and the destructor does not delete what this object did not create.
  if (std::filesystem::create_directory(path, error)) path_ = path;
}

WorkingFolder::~WorkingFolder() {
  if (!path_.empty()) RemoveWhatever(path_);
}
