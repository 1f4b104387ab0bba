/*
 * Makes a uniquely named directory for one case and removes the whole tree when the object goes,
 * unless it was told to keep it. Creation either succeeds or throws, so a live object has a real
 * path. Removal is best effort and reports nothing.
 */
#include "scratch_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "case_error.h"
#include "file_bytes.h"

namespace e2e {
namespace {

// "a/b.c" becomes "a_b_c", so a case name cannot add path levels.
std::string SafeFileNamePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c >= '0' && c <= '9') || c == '-' || c == '_';
    part += plain ? c : '_';
  }
  return part;
}

// Never follows a symlink, and opens up directories a case made unreadable.
void RemoveTree(const std::filesystem::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    ::chmod(path.c_str(), 0700);
    std::error_code ignored;
    // Listed in full first, so nothing is deleted while the iterator is still reading the
    // directory.
    std::vector<std::filesystem::path> children;
    for (std::filesystem::directory_iterator it(path, ignored), end; !ignored && it != end;
         it.increment(ignored))
      children.push_back(it->path());
    for (const auto& child : children) RemoveTree(child);
    ::rmdir(path.c_str());
  } else {
    ::unlink(path.c_str());
  }
}

}  // namespace

ScratchDir::ScratchDir(std::string_view case_name) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/e2e-" +
                        SafeFileNamePart(case_name) + "-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable buffer ending in a null byte.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr)
    throw CaseBroken("cannot make a scratch dir " + pattern + ": " + ErrnoText(errno));
  path_ = name.data();
}

ScratchDir::~ScratchDir() {
  if (!keep_) RemoveTree(path_);
}

}  // namespace e2e
