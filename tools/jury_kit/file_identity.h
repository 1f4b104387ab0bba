#ifndef TOOLS_JURY_KIT_FILE_IDENTITY_H_
#define TOOLS_JURY_KIT_FILE_IDENTITY_H_

#include <filesystem>
#include <system_error>

// Whether two names reach one file, existing or not yet: a tool that writes
// one of them must not overwrite the other.
inline bool SameFile(const char* first, const char* second) {
  std::error_code error;
  if (std::filesystem::equivalent(first, second, error)) return true;
  std::filesystem::path a = std::filesystem::weakly_canonical(first, error);
  if (error) return false;
  std::filesystem::path b = std::filesystem::weakly_canonical(second, error);
  return !error && a == b;
}

#endif  // TOOLS_JURY_KIT_FILE_IDENTITY_H_
