#ifndef PLATFORM_FILE_IDENTITIES_H_
#define PLATFORM_FILE_IDENTITIES_H_

#include <cstddef>
#include <cstdint>

#include "platform/file_writer.h"

namespace platform {

// The files the checker was asked to read, each by its volume and its
// number on that volume (device and inode, volume serial and file index):
// the result file must never be one of them, whatever name leads there.
class FileIdentities final : public FileSet {
 public:
  // A file whose volume the system cannot tell is held by its number on
  // every volume: a rare other file refused rather than it written.
  static constexpr uint64_t kAnyVolume = UINT64_MAX;

  void Remember(uint64_t volume, uint64_t index);
  bool Holds(uint64_t volume, uint64_t index) const override;

 private:
  struct Identity {
    uint64_t volume;
    uint64_t index;
  };
  // The checker reads three files; the rest is room for other front-ends.
  static constexpr size_t kCapacity = 8;
  Identity identities_[kCapacity] = {};
  size_t count_ = 0;
  bool overflowed_ = false;
};

}  // namespace platform

#endif  // PLATFORM_FILE_IDENTITIES_H_
