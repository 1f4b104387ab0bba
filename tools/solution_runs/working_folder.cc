/*
 * Makes a run's folder and removes it; path_ is set only when create_directory made it new, so the
 * destructor removes no other folder.
 */
#include "tools/solution_runs/working_folder.h"

#include <filesystem>
#include <system_error>

WorkingFolder::WorkingFolder(ScratchFolder& scratch) {
  const std::string path = scratch.FreshName("run");
  std::error_code error;
  if (std::filesystem::create_directory(path, error)) path_ = path;
}

WorkingFolder::~WorkingFolder() {
  if (!path_.empty()) RemoveFolderTree(path_);
}
