#ifndef TESTS_E2E_RUNNER_FILE_STATES_H_
#define TESTS_E2E_RUNNER_FILE_STATES_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace e2e {

// What a run of the checker must leave as it was found.
struct FileState {
  bool exists = false;
  mode_t mode = 0;  // type and permission bits
  uid_t owner = 0;
  gid_t group = 0;
  off_t size = 0;
  timespec modified{};
  std::optional<uint64_t> contentHash;  // regular files the runner can read
  std::string linkTarget;
  // Identity only, never compared: tells which entry a name reaches.
  dev_t device = 0;
  ino_t inode = 0;
};

// Every entry below the scratch dir by relative path, symlinks not followed.
using TreeState = std::map<std::string, FileState>;

// The scratch dir before the run, held against it after: the result file
// must be as the case expects, and nothing else may change.
class ScratchWatch {
 public:
  // resultName is the checker's 4th argument, if it has one; the runner
  // itself moves the modification time of the entries in runnerWritten.
  ScratchWatch(int scratchFd, std::string scratch, std::optional<std::string> resultName,
               std::set<std::string> runnerWritten);

  // What differs from what must hold, in words.
  void Compare(const std::optional<std::string>& expectedResult,
               std::vector<std::string>& findings) const;

 private:
  // entry and reached: the result file's name after the run, as resultEntry_
  // and resultReached_ hold it before.
  void CompareResult(const FileState& entry, const FileState& reached,
                     const std::optional<std::string>& expectedResult,
                     std::vector<std::string>& findings) const;
  void CompareTree(const FileState& entry, const FileState& reached,
                   std::vector<std::string>& findings) const;

  int scratchFd_;
  std::string scratch_;
  std::optional<std::string> resultName_;
  std::set<std::string> runnerWritten_;
  FileState resultEntry_;    // the name itself, a symlink perhaps
  FileState resultReached_;  // what it leads to
  TreeState tree_;
};

}  // namespace e2e

#endif  // TESTS_E2E_RUNNER_FILE_STATES_H_
