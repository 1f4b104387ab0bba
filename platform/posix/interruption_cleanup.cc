#include "platform/posix/interruption_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

// Enough for --jobs up to the limit the judge takes.
constexpr int kRunSlots = 256;
constexpr int kFolderSlots = 64;
// A solution's folder nested deeper than this is left; each level costs
// the handler a block of its stack.
constexpr int kDeepestFolder = 24;

struct RunSlot {
  std::atomic<pid_t> keeper{0};
  std::atomic<pid_t> group{0};
};
RunSlot runs[kRunSlots];

struct FolderSlot {
  std::atomic<bool> held{false};
  std::atomic<bool> ready{false};
  char path[PATH_MAX];
};
FolderSlot folders[kFolderSlots];

// SIGPIPE too: the judge's table read by a reader that went (| head).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// Entries are removed while the folder is read, so it is read again from
// its start until a pass removes nothing.
void RemoveEntriesOf(int folder, int depth) {
  alignas(8) char block[2048];
  for (bool removedAny = true; removedAny;) {
    removedAny = false;
    if (::lseek(folder, 0, SEEK_SET) != 0) return;
    for (;;) {
      const long length = ::syscall(SYS_getdents64, folder, block, sizeof block);
      if (length <= 0) break;
      for (long at = 0; at < length;) {
        struct Entry {
          ino64_t inode;
          off64_t next;
          unsigned short size;
          unsigned char type;
          char name[1];
        };
        const Entry* entry = reinterpret_cast<const Entry*>(block + at);
        at += entry->size;
        const char* name = entry->name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (::unlinkat(folder, name, 0) == 0) {
          removedAny = true;
          continue;
        }
        if (depth >= kDeepestFolder) continue;
        const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) continue;
        RemoveEntriesOf(inner, depth + 1);
        ::close(inner);
        if (::unlinkat(folder, name, AT_REMOVEDIR) == 0) removedAny = true;
      }
    }
  }
}

void RemoveFolderNow(const char* path) {
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  RemoveEntriesOf(folder, 0);
  ::close(folder);
  ::rmdir(path);
}

extern "C" void EndEverythingAndFollow(int signalNumber) {
  const int savedErrno = errno;
  for (RunSlot& run : runs) {
    const pid_t group = run.group.load();
    if (group > 0) ::kill(-group, SIGKILL);
    // The keeper then takes every descendant that left the group.
    const pid_t keeper = run.keeper.load();
    if (keeper > 0) ::kill(keeper, kKeeperStopSignal);
  }
  for (FolderSlot& folder : folders)
    if (folder.ready.load()) RemoveFolderNow(folder.path);
  errno = savedErrno;
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

}  // namespace

void CleanUpOnInterruption() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_handler = EndEverythingAndFollow;
    ::sigemptyset(&action.sa_mask);
    // One ending signal at a time: the handler ends the judge.
    for (int signalNumber : kEndingSignals) ::sigaddset(&action.sa_mask, signalNumber);
    for (int signalNumber : kEndingSignals) {
      struct sigaction before {};
      if (::sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
        continue;
      ::sigaction(signalNumber, &action, nullptr);
    }
  });
}

sigset_t InterruptionSignals() {
  sigset_t signals;
  ::sigemptyset(&signals);
  for (int signalNumber : kEndingSignals) ::sigaddset(&signals, signalNumber);
  return signals;
}

int HoldRun(pid_t keeper) {
  for (int slot = 0; slot < kRunSlots; ++slot) {
    pid_t free = 0;
    if (runs[slot].keeper.compare_exchange_strong(free, keeper)) return slot;
  }
  return -1;
}

void SetRunGroup(int slot, pid_t group) {
  if (slot >= 0) runs[slot].group.store(group);
}

void ReleaseRun(int slot) {
  if (slot < 0) return;
  runs[slot].group.store(0);
  runs[slot].keeper.store(0);
}

int HoldFolder(const char* path) {
  if (std::strlen(path) >= PATH_MAX) return -1;
  for (int slot = 0; slot < kFolderSlots; ++slot) {
    bool free = false;
    if (!folders[slot].held.compare_exchange_strong(free, true)) continue;
    std::strcpy(folders[slot].path, path);
    folders[slot].ready.store(true);
    return slot;
  }
  return -1;
}

void ReleaseFolder(int slot) {
  if (slot < 0) return;
  folders[slot].ready.store(false);
  folders[slot].held.store(false);
}
