#include "platform/file_identities.h"

namespace platform {

void FileIdentities::Remember(uint64_t volume, uint64_t index) {
  if (Holds(volume, index)) return;
  if (count_ == kCapacity) {
    overflowed_ = true;
    return;
  }
  identities_[count_++] = {volume, index};
}

bool FileIdentities::Holds(uint64_t volume, uint64_t index) const {
  // One that could not be kept may be any file.
  if (overflowed_) return true;
  for (size_t i = 0; i < count_; ++i) {
    if ((identities_[i].volume == volume ||
         identities_[i].volume == kAnyVolume) &&
        identities_[i].index == index) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
