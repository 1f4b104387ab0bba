/*
 * Records what a directory tree looks like and puts the difference between two records of an entry
 * into words. StateOfTree walks the tree below a directory descriptor and stores the StateAt of
 * each entry it finds under its relative path, without following symlinks. DescribeChange takes an
 * earlier and a later FileState, and its empty answer means no difference that counts.
 */
#include "file_state.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "test_support/unique_fd.h"

namespace e2e {
namespace {

std::optional<uint64_t> HashContent(int dir_fd, const std::string& name, bool follow_links) {
  // Without O_NONBLOCK, opening a FIFO that had taken the file's place would wait for a writer.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow_links ? 0 : O_NOFOLLOW);
  UniqueFd fd(::openat(dir_fd, name.c_str(), flags));
  // Two unreadable states compare equal by hash, so then only the other fields can show a change.
  if (!fd.valid()) return std::nullopt;
  uint64_t hash = 0xCBF29CE484222325u;  // FNV-1a
  std::vector<unsigned char> buffer(1 << 20);
  for (;;) {
    ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
    if (count < 0) return std::nullopt;
    if (count == 0) return hash;
    for (ssize_t i = 0; i < count; ++i) {
      hash ^= buffer[static_cast<size_t>(i)];
      hash *= 0x100000001B3u;
    }
  }
}

std::string Octal(mode_t mode) {
  char text[16];
  // The type bits are masked off: 0100644 & 07777 leaves 0644, printed with its leading zero.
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

void Walk(int dir_fd, const std::string& prefix, TreeState& tree) {
  // Opening the directory anew gives the listing its own descriptor and position, so closedir
  // leaves dir_fd usable.
  int listing = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* directory = ::fdopendir(listing);  // owns listing from here on
  if (directory == nullptr) {
    ::close(listing);
    return;
  }
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(directory)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(directory);
  // The names are gathered and the listing closed first, so no listing stays open during the
  // descent.
  for (const std::string& name : names) {
    FileState state = StateAt(dir_fd, name, false);
    // prefix is empty at the top and ends in a slash below it: sub/ and a give the key sub/a.
    tree[prefix + name] = state;
    if (!S_ISDIR(state.mode)) continue;
    // A directory the runner may not enter is still watched as an entry.
    UniqueFd child(::openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (child.valid()) Walk(child.get(), prefix + name + "/", tree);
  }
}

}  // namespace

FileState StateAt(int dir_fd, const std::string& name, bool follow_links) {
  FileState state;
  struct stat info;
  if (::fstatat(dir_fd, name.c_str(), &info, follow_links ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
    return state;
  state.exists = true;
  state.mode = info.st_mode;
  state.owner = info.st_uid;
  state.group = info.st_gid;
  state.size = info.st_size;
  state.modified = info.st_mtim;
  state.device = info.st_dev;
  state.inode = info.st_ino;
  if (S_ISREG(info.st_mode)) state.content_hash = HashContent(dir_fd, name, follow_links);
  if (S_ISLNK(info.st_mode)) {
    // st_size is the length of the link's text; readlinkat adds no terminating zero, so the
    // returned length sets the end.
    std::vector<char> target(static_cast<size_t>(info.st_size) + 1);
    ssize_t length = ::readlinkat(dir_fd, name.c_str(), target.data(), target.size());
    if (length >= 0) state.link_target.assign(target.data(), static_cast<size_t>(length));
  }
  return state;
}

std::string DescribeChange(const FileState& before, const FileState& after) {
  if (before.exists != after.exists) return before.exists ? "is gone" : "appeared";
  if (!before.exists) return "";
  // A change of kind is reported alone. Past this point both modes have the same kind, so testing
  // before.mode is enough.
  if ((before.mode & S_IFMT) != (after.mode & S_IFMT))
    return std::string("was a ") + KindName(before.mode) + ", now a " + KindName(after.mode);
  std::string change;
  auto add = [&change](const std::string& what) {
    change += (change.empty() ? "" : "; ") + what;
  };
  if ((before.mode & 07777) != (after.mode & 07777))
    add("mode " + Octal(before.mode) + " became " + Octal(after.mode));
  if (before.owner != after.owner || before.group != after.group) add("owner changed");
  if (S_ISREG(before.mode)) {
    // A new size already implies new contents: going from 5 to 7 bytes, only the size is named.
    if (before.size != after.size)
      add("size " + std::to_string(before.size) + " became " + std::to_string(after.size));
    else if (before.content_hash != after.content_hash)
      add("bytes changed");
  }
  if (S_ISLNK(before.mode) && before.link_target != after.link_target)
    add("link target " + before.link_target + " became " + after.link_target);
  // A directory's time moves whenever an entry is made in it, and a
  // device's whenever it is used.
  bool timed = S_ISREG(before.mode) || S_ISLNK(before.mode) || S_ISFIFO(before.mode);
  if (timed && !SameTime(before.modified, after.modified)) add("modification time changed");
  return change;
}

TreeState StateOfTree(int dir_fd) {
  TreeState tree;
  Walk(dir_fd, "", tree);
  return tree;
}

}  // namespace e2e
