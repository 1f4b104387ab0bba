/*
 * Checks that a remembered file is matched by volume and index together, that an unknown volume
 * matches on index alone, and that running out of room makes every lookup succeed.
 */
#include "platform/file_identities.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FileIdentitiesTest, HoldsOnlyTheFileRememberedOnItsOwnVolume) {
  FileIdentities files;
  EXPECT_FALSE(files.Holds(1, 2));
  files.Remember(1, 2);
  files.Remember(1, 2);  // the same file by another name
  EXPECT_TRUE(files.Holds(1, 2));
  EXPECT_FALSE(files.Holds(2, 1));
  // The index is compared in full: cut to 32 bits, 1 << 32 would equal 0 and the last check would
  // fail.
  EXPECT_FALSE(files.Holds(1, 3));
  // Numbers beyond 32 bits, as a file index's high half makes them.
  files.Remember(7, uint64_t{1} << 32);
  EXPECT_TRUE(files.Holds(7, uint64_t{1} << 32));
  EXPECT_FALSE(files.Holds(7, 0));
}

TEST(FileIdentitiesTest, FileOfAnUnknownVolumeIsHeldOnEveryVolume) {
  FileIdentities files;
  files.Remember(FileIdentities::kAnyVolume, 5);
  EXPECT_TRUE(files.Holds(1, 5));
  EXPECT_TRUE(files.Holds(0x5a000000, 5));
  EXPECT_FALSE(files.Holds(1, 6));
}

TEST(FileIdentitiesTest, MoreFilesThanItKeepsMakeEveryFileATestFile) {
  FileIdentities files;
  for (uint64_t i = 0; i < 3; ++i) files.Remember(1, i);
  EXPECT_FALSE(files.Holds(1, 100));
  // Indices 0 to 7 fill the eight places and 8 sets the overflow flag; from then on Holds is true
  // even for volume 9, which was never remembered.
  for (uint64_t i = 3; i < 100; ++i) files.Remember(1, i);
  EXPECT_TRUE(files.Holds(1, 100));
  EXPECT_TRUE(files.Holds(9, 0));
}

}  // namespace
}  // namespace platform
