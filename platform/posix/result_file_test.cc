/*
 * Runs WriteResultFileAt against real files, links and FIFOs in a scratch folder and checks what
 * is left on disk. The fixture gives the tests one verdict to write, helpers that turn short names
 * into paths in that folder, and a set of refused identities that starts empty. A typical test
 * prepares names, writes through them, then compares the return value, the bytes and the sorted
 * folder listing, so a stray temporary file fails it just as wrong bytes do.
 */
#include "platform/posix/result_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_support/scratch_directory.h"

namespace platform {
namespace {

// The array is 21 bytes with its terminating null; the writes pass sizeof minus 1, so 20 bytes
// reach the file.
constexpr char kVerdict[] = ".Result Number = 0\r\n";

class PosixResultFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running with no folder behind its paths.
    ASSERT_FALSE(folder_.path().empty()) << folder_.error();
  }

  std::string Path(const char* name) const { return folder_.File(name); }
  void Put(const char* name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step looks.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Bytes(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // A file that cannot be opened also comes back as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Write(const char* name) const {
    return WriteResultFileAt(Path(name).c_str(), kVerdict, sizeof kVerdict - 1,
                             testFiles_);
  }
  // What the folder holds, so that a temporary file left behind shows.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    DIR* directory = opendir(folder_.path().c_str());
    while (dirent* entry = readdir(directory)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(directory);
    // readdir promises no order, so the expected lists are written sorted. A subfolder shows as
    // one name; its contents are not listed.
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchDirectory folder_{"result_file"};
  FileIdentities testFiles_;
};

TEST_F(PosixResultFileTest, ReplacesWholeAndKeepsTheMode) {
  const std::string earlier = "an earlier, much longer verdict\r\n";
  Put("result", earlier);
  chmod(Path("result").c_str(), 0640);
  // A judge reading the old verdict meanwhile reads all of it, unmixed.
  int reader = open(Path("result").c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(Write("result"));
  // Zeroed, so the 33 bytes of the old verdict end in a null. The open descriptor stays on the old
  // inode after a rename; a rewrite in place would show new bytes here.
  char seen[64] = {};
  EXPECT_EQ(read(reader, seen, sizeof seen),
            static_cast<ssize_t>(earlier.size()));
  EXPECT_EQ(std::string(seen), earlier);
  close(reader);
  EXPECT_EQ(Bytes("result"), kVerdict);
  struct stat status;
  ASSERT_EQ(stat(Path("result").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_TRUE(Write("new"));
  EXPECT_EQ(Bytes("new"), kVerdict);
  // A file with another name is rewritten where it is, for both names.
  ASSERT_EQ(link(Path("new").c_str(), Path("other").c_str()), 0);
  // Renaming a new file over this name would leave the other one with the old verdict. The single
  // byte also shows that the 20 earlier ones are cut off.
  EXPECT_TRUE(WriteResultFileAt(Path("new").c_str(), "x", 1, testFiles_));
  EXPECT_EQ(Bytes("other"), "x");
  unlink(Path("other").c_str());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"new", "result"}));
}

TEST_F(PosixResultFileTest, SymlinkStaysAndItsTargetGetsTheVerdict) {
  // A chain with a relative and an absolute link, and one that dangles.
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
  Put("sub/target", "old");
  // A relative target counts from the folder the link lies in, not from the process's working
  // directory.
  ASSERT_EQ(symlink("sub/target", Path("relative").c_str()), 0);
  ASSERT_EQ(symlink(Path("relative").c_str(), Path("absolute").c_str()), 0);
  ASSERT_EQ(symlink("sub/later", Path("dangling").c_str()), 0);
  EXPECT_TRUE(Write("absolute"));
  EXPECT_TRUE(Write("dangling"));
  EXPECT_EQ(Bytes("sub/target"), kVerdict);
  EXPECT_EQ(Bytes("sub/later"), kVerdict);
  struct stat status;
  for (const char* link : {"relative", "absolute", "dangling"}) {
    // lstat looks at the link itself; stat would follow it and report the target.
    ASSERT_EQ(lstat(Path(link).c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute", "dangling",
                                                 "relative", "sub"}));
}

TEST_F(PosixResultFileTest, TestFileIsRefusedByEveryNameThatLeadsToIt) {
  Put("answer", "120");
  struct stat status;
  ASSERT_EQ(stat(Path("answer").c_str(), &status), 0);
  // The hard link shares this inode, and the symlink and the descriptor path lead to it, so one
  // remembered pair has to stop four names.
  testFiles_.Remember(status.st_dev, status.st_ino);
  ASSERT_EQ(link(Path("answer").c_str(), Path("hard").c_str()), 0);
  ASSERT_EQ(symlink("answer", Path("soft").c_str()), 0);
  int fd = open(Path("answer").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
  for (const std::string& name :
       {Path("answer"), Path("hard"), Path("soft"), descriptor}) {
    EXPECT_FALSE(WriteResultFileAt(name.c_str(), kVerdict, sizeof kVerdict - 1,
                                   testFiles_))
        << name;
  }
  close(fd);
  EXPECT_EQ(Bytes("answer"), "120");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"answer", "hard", "soft"}));
}

TEST_F(PosixResultFileTest, FifoFailsAtOnceWithoutAReaderAndTakesItWithOne) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  // An ordinary write-only open would block here until a reader came.
  EXPECT_FALSE(Write("fifo"));
  // Without O_NONBLOCK this open would wait for a writer, which the same thread only becomes in
  // the next write.
  int reader = open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(Write("fifo"));
  char got[64] = {};
  EXPECT_EQ(read(reader, got, sizeof got),
            static_cast<ssize_t>(sizeof kVerdict - 1));
  EXPECT_STREQ(got, kVerdict);
  close(reader);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"fifo"}));
}

TEST_F(PosixResultFileTest, FailureLeavesTheOldFileAndNothingElse) {
  Put("result", "old");
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  EXPECT_FALSE(Write("folder"));
  EXPECT_FALSE(Write("missing/result"));
  // On Linux /dev/full opens normally and fails writes with ENOSPC, so this failure comes after
  // the open.
  EXPECT_FALSE(WriteResultFileAt("/dev/full", kVerdict, sizeof kVerdict - 1,
                                 testFiles_));
  EXPECT_EQ(Bytes("result"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "result"}));
}

}  // namespace
}  // namespace platform
