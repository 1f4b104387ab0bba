#ifndef PLATFORM_POSIX_RESULT_FILE_H_
#define PLATFORM_POSIX_RESULT_FILE_H_

#include <sys/types.h>

#include <cstddef>

namespace platform {

// The files the checker was asked to read, by device and inode: the result
// file must never be one of them, whatever name leads there.
class FileIdentities {
 public:
  void Remember(dev_t device, ino_t inode);
  bool Holds(dev_t device, ino_t inode) const;

 private:
  struct Identity {
    dev_t device;
    ino_t inode;
  };
  // The checker reads three files; the rest is room for other front-ends.
  static constexpr size_t kCapacity = 8;
  Identity identities_[kCapacity] = {};
  size_t count_ = 0;
  bool overflowed_ = false;
};

// Writes the result file. An absent or regular file is replaced by a whole
// new one renamed over it, so a judging system never reads part of a
// verdict and a failure leaves the old one; a symlink keeps pointing at it.
// A device, a FIFO with a reader, a file with several names, or one in a
// folder that takes no new file is written in place. False when the file is one of testFiles, when a
// FIFO has no reader, and when any step fails.
bool WriteResultFileAt(const char* path, const char* data, size_t length,
                       const FileIdentities& testFiles);

}  // namespace platform

#endif  // PLATFORM_POSIX_RESULT_FILE_H_
