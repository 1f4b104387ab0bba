/*
 * Records what a scratch dir holds before the checker runs and tells, in lines of text, what
 * differs afterwards. The ScratchWatch constructor takes the snapshot, so it has to run once the
 * case's files are in place and before the checker starts; Compare then looks again and appends to
 * the caller's findings. CompareResult judges the result file, and CompareTree judges the other
 * entries, leaving out whatever shares a device and inode with the result. The directory
 * descriptor is borrowed, so it must stay open until Compare returns.
 */
#include "file_states.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "byte_diff.h"
#include "platform/posix/descriptors.h"
#include "util/whole_file.h"

namespace e2e {
namespace {

using Identity = std::pair<dev_t, ino_t>;

// Gives no value when the file cannot be opened or read to its end, so a hash covers the whole
// content. O_NONBLOCK keeps the open from waiting for a writer, should the name have become a FIFO
// since StateAt looked.
std::optional<uint64_t> HashContent(int dirFd, const std::string& name, bool followLinks) {
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
  platform::Descriptor fd(::openat(dirFd, name.c_str(), flags));
  if (!fd.valid()) return std::nullopt;
  uint64_t hash = 0xCBF29CE484222325u;  // FNV-1a
  std::vector<unsigned char> buffer(1 << 20);
  for (;;) {
    ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
    if (count < 0) return std::nullopt;
    // An empty file ends here at once with the starting value, which is still a hash and so
    // differs from no value at all.
    if (count == 0) return hash;
    for (ssize_t i = 0; i < count; ++i) {
      hash ^= buffer[static_cast<size_t>(i)];
      hash *= 0x100000001B3u;
    }
  }
}

// `name` is taken relative to dirFd, as the checker would take it.
FileState StateAt(int dirFd, const std::string& name, bool followLinks) {
  FileState state;
  struct stat info;
  // A dangling symlink fails here too when links are followed. The state then keeps mode 0, which
  // none of the S_ISREG, S_ISDIR and S_ISLNK tests accepts.
  if (::fstatat(dirFd, name.c_str(), &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
    return state;
  state.exists = true;
  state.mode = info.st_mode;
  state.owner = info.st_uid;
  state.group = info.st_gid;
  state.size = info.st_size;
  state.modified = info.st_mtim;
  state.device = info.st_dev;
  state.inode = info.st_ino;
  if (S_ISREG(info.st_mode)) state.contentHash = HashContent(dirFd, name, followLinks);
  if (S_ISLNK(info.st_mode)) {
    // readlinkat adds no terminating zero, so its returned length sets the string's end. The extra
    // byte keeps the buffer from being empty when st_size is 0.
    std::vector<char> target(static_cast<size_t>(info.st_size) + 1);
    ssize_t length = ::readlinkat(dirFd, name.c_str(), target.data(), target.size());
    if (length >= 0) state.linkTarget.assign(target.data(), static_cast<size_t>(length));
  }
  return state;
}

void Walk(int dirFd, const std::string& prefix, TreeState& tree) {
  // Opened anew rather than duplicated: closedir will close this descriptor, and a fresh one has
  // its own read position, so dirFd can be walked again after the run.
  int listing = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* directory = ::fdopendir(listing);  // owns listing from here on
  if (directory == nullptr) {
    ::close(listing);
    return;
  }
  // Names are gathered and the listing closed before going deeper, so a level of the recursion
  // keeps one descriptor open, not two.
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(directory)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(directory);
  for (const std::string& name : names) {
    FileState state = StateAt(dirFd, name, false);
    // With prefix "sub/" and name "a.txt" the key is "sub/a.txt".
    tree[prefix + name] = state;
    if (!S_ISDIR(state.mode)) continue;
    // A directory the runner may not enter is still watched as an entry.
    platform::Descriptor child(::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (child.valid()) Walk(child.get(), prefix + name + "/", tree);
  }
}

TreeState StateOfTree(int dirFd) {
  TreeState tree;
  Walk(dirFd, "", tree);
  return tree;
}

std::string Octal(mode_t mode) {
  char text[16];
  // The mask drops the type bits: 0100644 prints as 0644.
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

const char* KindName(mode_t mode) {
  if (S_ISREG(mode)) return "file";
  if (S_ISDIR(mode)) return "directory";
  if (S_ISLNK(mode)) return "symlink";
  if (S_ISFIFO(mode)) return "fifo";
  return "special file";
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Empty when nothing that matters differs; else what changed, in words.
std::string DescribeChange(const FileState& before, const FileState& after, bool timeMoves) {
  if (before.exists != after.exists) return before.exists ? "is gone" : "appeared";
  if (!before.exists) return "";
  // Sizes, contents and times of two different kinds do not compare, so a change of kind is
  // reported alone.
  if ((before.mode & S_IFMT) != (after.mode & S_IFMT))
    return std::string("was a ") + KindName(before.mode) + ", now a " + KindName(after.mode);
  std::string change;
  auto add = [&change](const std::string& what) { change += (change.empty() ? "" : "; ") + what; };
  if ((before.mode & 07777) != (after.mode & 07777))
    add("mode " + Octal(before.mode) + " became " + Octal(after.mode));
  if (before.owner != after.owner || before.group != after.group) add("owner changed");
  if (S_ISREG(before.mode)) {
    // The hash is consulted only at equal size. A state with a hash and one without count as
    // changed; two without count as equal.
    if (before.size != after.size)
      add("size " + std::to_string(before.size) + " became " + std::to_string(after.size));
    else if (before.contentHash != after.contentHash)
      add("bytes changed");
  }
  if (S_ISLNK(before.mode) && before.linkTarget != after.linkTarget)
    add("link target " + before.linkTarget + " became " + after.linkTarget);
  // A directory's time moves whenever an entry is made in it, and a
  // device's whenever it is used.
  bool timed = S_ISREG(before.mode) || S_ISLNK(before.mode) || S_ISFIFO(before.mode);
  if (timed && !timeMoves && !SameTime(before.modified, after.modified))
    add("modification time changed");
  return change;
}

void AddIdentity(std::set<Identity>& identities, const FileState& state) {
  // An absent entry has device 0 and inode 0, which must not enter the set as if it named
  // something.
  if (state.exists) identities.insert({state.device, state.inode});
}

}  // namespace

ScratchWatch::ScratchWatch(int scratchFd, std::string scratch,
                           std::optional<std::string> resultName,
                           std::set<std::string> runnerWritten)
    : scratchFd_(scratchFd), scratch_(std::move(scratch)), resultName_(std::move(resultName)) {
  // Brought to the spelling of the tree's keys, or CompareTree's lookup would miss: "./in//slow"
  // becomes "in/slow".
  for (const std::string& name : runnerWritten)
    runnerWritten_.insert(std::filesystem::path(name).lexically_normal().string());
  // For a plain file both states describe the same entry; for a symlink the first is the link and
  // the second its target.
  if (resultName_) {
    resultEntry_ = StateAt(scratchFd_, *resultName_, false);
    resultReached_ = StateAt(scratchFd_, *resultName_, true);
  }
  tree_ = StateOfTree(scratchFd_);
}

void ScratchWatch::Compare(const std::optional<std::string>& expectedResult,
                           std::vector<std::string>& findings) const {
  // Without a result name both stay absent, and CompareTree then exempts nothing.
  FileState entry, reached;
  if (resultName_) {
    entry = StateAt(scratchFd_, *resultName_, false);
    reached = StateAt(scratchFd_, *resultName_, true);
    CompareResult(entry, reached, expectedResult, findings);
  }
  CompareTree(entry, reached, findings);
}

void ScratchWatch::CompareResult(const FileState& entry, const FileState& reached,
                                 const std::optional<std::string>& expectedResult,
                                 std::vector<std::string>& findings) const {
  const std::string& name = *resultName_;
  const std::string quoted = "result file \"" + name + "\"";
  // As the checker, started in the scratch dir, takes the name.
  const std::string path = (std::filesystem::path(scratch_) / name).string();
  std::string bytes;
  // Only a regular file is opened, since reading a FIFO or device put in its place could block.
  bool readable = S_ISREG(reached.mode) && ReadWholeFile(path.c_str(), &bytes);
  if (S_ISREG(reached.mode) && !readable)
    findings.push_back("cannot read " + quoted + ": " + std::strerror(errno));
  if (expectedResult) {
    // A symlink stays, pointing where it did; its target gets the verdict.
    if (S_ISLNK(resultEntry_.mode)) {
      // The link's own modification time counts as well, so a link removed and made again shows
      // even with the same target.
      std::string change = DescribeChange(resultEntry_, entry, false);
      if (!change.empty()) findings.push_back(quoted + " was a symlink and must stay one, but: " + change);
    }
    if (!reached.exists) {
      findings.push_back(quoted + " was not written");
    } else if (!S_ISREG(reached.mode)) {
      findings.push_back(quoted + " is not a regular file");
    } else if (readable && bytes != *expectedResult) {
      findings.push_back(quoted + " differs from expected_result: " +
                         DescribeDifference(*expectedResult, bytes));
    }
    return;
  }
  if (!resultEntry_.exists) {
    if (!entry.exists) return;
    std::string what = quoted + " was made, though the case expects none";
    if (readable) what += ": " + Quoted(bytes);
    findings.push_back(what);
    return;
  }
  // The state of a symlink says nothing about the bytes behind it, so an unchanged link is
  // followed by a look at its target.
  std::string change = DescribeChange(resultEntry_, entry, false);
  if (change.empty() && S_ISLNK(resultEntry_.mode))
    change = DescribeChange(resultReached_, reached, false);
  if (!change.empty())
    findings.push_back(quoted + " was there before the run and must be left alone, but: " + change);
}

void ScratchWatch::CompareTree(const FileState& entry, const FileState& reached,
                               std::vector<std::string>& findings) const {
  // Whatever the result file's name reached, before or after, is the
  // result's own business.
  std::set<Identity> resultIdentities;
  // Four states are needed because the checker may replace the file: if inode 10 gives way to
  // inode 11, both are exempt, as are a symlink and its target.
  AddIdentity(resultIdentities, resultEntry_);
  AddIdentity(resultIdentities, resultReached_);
  AddIdentity(resultIdentities, entry);
  AddIdentity(resultIdentities, reached);
  auto isResult = [&resultIdentities](const FileState& state) {
    return resultIdentities.count({state.device, state.inode}) != 0;
  };
  TreeState after = StateOfTree(scratchFd_);
  for (const auto& [name, state] : tree_) {
    if (isResult(state)) continue;
    auto now = after.find(name);
    std::string change = now == after.end()
                             ? "is gone"
                             : DescribeChange(state, now->second, runnerWritten_.count(name) != 0);
    if (!change.empty()) findings.push_back("case file \"" + name + "\" " + change);
  }
  // Names found both before and after were compared above; this pass reports only the new ones.
  for (const auto& [name, state] : after)
    if (!tree_.count(name) && !isResult(state))
      findings.push_back("the checker made \"" + name + "\", which is no result file");
}

}  // namespace e2e
