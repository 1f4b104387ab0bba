#ifndef TESTS_E2E_RUNNER_FILE_STATE_H_
#define TESTS_E2E_RUNNER_FILE_STATE_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace e2e {

// What a run of the checker must leave as it was found.
struct FileState {
  bool exists = false;
  mode_t mode = 0;  // type and permission bits
  uid_t owner = 0;
  gid_t group = 0;
  off_t size = 0;
  timespec modified{};
  std::optional<uint64_t> content_hash;  // regular files the runner can read
  std::string link_target;
  // Identity only, never compared: tells which entry a name reaches.
  dev_t device = 0;
  ino_t inode = 0;
};

// `name` is taken relative to dir_fd, as the checker would take it.
FileState StateAt(int dir_fd, const std::string& name, bool follow_links);

// Empty when nothing that matters differs; else what changed, in words.
std::string DescribeChange(const FileState& before, const FileState& after);

// Every entry below dir_fd by relative path; symlinks are not followed.
using TreeState = std::map<std::string, FileState>;
TreeState StateOfTree(int dir_fd);

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_FILE_STATE_H_
