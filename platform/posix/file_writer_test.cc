/*
 * Runs the POSIX file writer against real files: the tests arrange names, links, modes, owners or
 * attributes in a scratch folder, write one short fixed text, and compare the outcome, the bytes,
 * the metadata and the folder's listing. The fixture wraps the calls and carries the set of files
 * the writer has to refuse. Races are staged without threads: a hook set with
 * SetWriterHookForTests is called at named moments inside a write and changes the folder there.
 * The hooks are plain functions, so they share namespace-level variables with the tests, which
 * must set those before they write. TearDown takes the hook out again.
 */
#include "platform/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_identities.h"
#include "platform/posix/native_platform.h"
#include "platform/writer_hook.h"
#include "platform/posix/scratch_folder.h"

namespace platform {
namespace {

// An array, not a pointer, so that sizeof gives its length: 21 with the closing null, hence the
// "sizeof kVerdict - 1", 20 bytes, in the calls below.
constexpr char kVerdict[] = ".Result Number = 0\r\n";

class PosixFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to build
    // paths from an empty folder name.
    ASSERT_FALSE(folder_.path().empty()) << folder_.error();
  }

  std::string Path(const char* name) const { return folder_.File(name); }
  // The stream is a temporary that is flushed and closed at the end of the statement, so the bytes
  // are there for the next line. An existing file is truncated where it is and keeps its inode,
  // mode and other names.
  void Put(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // Follows links, and gives an empty string for a file that cannot be opened, so a missing file
  // and an empty one look the same here.
  std::string Bytes(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Write(const char* name) const {
    return WriteAt(Path(name)) == WriteDone;
  }
  WriteOutcome WriteAt(const std::string& path) const {
    return WriteFileSafely(path.c_str(), kVerdict, sizeof kVerdict - 1,
                           testFiles_);
  }
  // Remembers device and inode rather than the name, so the file must exist already, and names
  // linked to it later count as the same file. The ASSERT leaves only this helper, not the test
  // that called it.
  void RememberTestFile(const char* name) {
    struct stat status;
    ASSERT_EQ(stat(Path(name).c_str(), &status), 0);
    testFiles_.Remember(status.st_dev, status.st_ino);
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
    // readdir gives no fixed order; sorted names can be compared with a list written out in order.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Under a limit of 8 bytes on file sizes, which the verdict passes.
  WriteOutcome WriteCutShort(const std::string& path) const {
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. With the hard limit untouched, an unprivileged process may
    // raise the soft one again afterwards.
    struct rlimit small = saved;
    small.rlim_cur = 8;
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write call fail with EFBIG instead: of the 20 bytes 8 can be written, and a write from
    // offset 8 on fails.
    auto previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    WriteOutcome outcome = WriteAt(path);
    // The limit belongs to the whole process, so it is lifted before the signal gets its old
    // handling back. A caller reads errno after this returns: put nothing that may change it after
    // WriteAt.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    return outcome;
  }

  // Runs after a failed ASSERT too, so a hook set by one test does not fire in the next.
  void TearDown() override { SetWriterHookForTests(nullptr); }

  ScratchFolder folder_{"file_writer"};
  // Passed to the writes as the files to refuse; nothing is added to it unless a test calls
  // RememberTestFile.
  FileIdentities testFiles_;
};

// The descriptor opened before the write stays with the old inode. It can read the old text whole
// only if the writer puts a new file under the name instead of overwriting the old one.
TEST_F(PosixFileWriterTest, ReplacesWholeAndKeepsTheMode) {
  const std::string earlier = "an earlier, much longer verdict\r\n";
  Put("result", earlier);
  chmod(Path("result").c_str(), 0640);
  // A judge reading the old verdict meanwhile reads all of it, unmixed.
  int reader = open(Path("result").c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(Write("result"));
  // Zero-filled and larger than the 33 bytes expected, so the text read is null-terminated for the
  // std::string made from it below.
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
  // One byte over 20: the other name reads exactly "x" only if the file was also shortened, and
  // reads it at all only if both names still share one inode.
  EXPECT_EQ(WriteFileSafely(Path("new").c_str(), "x", 1, testFiles_),
            WriteDone);
  EXPECT_EQ(Bytes("other"), "x");
  unlink(Path("other").c_str());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"new", "result"}));
}

// "absolute" leads to "relative" and that to sub/target, so the writer has to follow two links.
// "dangling" leads to a name not there yet, which the write must create at the link's far end.
TEST_F(PosixFileWriterTest, SymlinkStaysAndItsTargetGetsTheVerdict) {
  // A chain with a relative and an absolute link, and one that dangles.
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
  Put("sub/target", "old");
  ASSERT_EQ(symlink("sub/target", Path("relative").c_str()), 0);
  ASSERT_EQ(symlink(Path("relative").c_str(), Path("absolute").c_str()), 0);
  ASSERT_EQ(symlink("sub/later", Path("dangling").c_str()), 0);
  EXPECT_TRUE(Write("absolute"));
  EXPECT_TRUE(Write("dangling"));
  EXPECT_EQ(Bytes("sub/target"), kVerdict);
  EXPECT_EQ(Bytes("sub/later"), kVerdict);
  struct stat status;
  for (const char* link : {"relative", "absolute", "dangling"}) {
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(lstat(Path(link).c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute", "dangling",
                                                 "relative", "sub"}));
}

// One inode is reached by its own name, a hard link, a symbolic link and a /proc descriptor path.
// Refusal has to go by the file's identity, since the names have nothing in common.
TEST_F(PosixFileWriterTest, TestFileIsRefusedByEveryNameThatLeadsToIt) {
  Put("answer", "120");
  RememberTestFile("answer");
  ASSERT_EQ(link(Path("answer").c_str(), Path("hard").c_str()), 0);
  ASSERT_EQ(symlink("answer", Path("soft").c_str()), 0);
  int fd = open(Path("answer").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Even opened for writing and closed unwritten, a test file would wake
  // its watchers, break its leases and be copied up by an overlay.
  int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watcher, 0);
  // Added after the hard link is made, because a changed link count is itself reported as
  // IN_ATTRIB. The descriptor open for reading does no harm: closing it is not an IN_CLOSE_WRITE.
  ASSERT_GE(inotify_add_watch(watcher, Path("answer").c_str(),
                              IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB),
            0);
  std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
  for (const std::string& name :
       {Path("answer"), Path("hard"), Path("soft"), descriptor}) {
    EXPECT_EQ(WriteAt(name), WriteRefused) << name;
  }
  for (const char* name : {"answer", "hard", "soft"}) {
    // By folder and name a symbolic link is not followed, so "soft" fails as a link before it can
    // be refused as a test file. The std::string makes the comparison one of text, not of
    // pointers.
    EXPECT_EQ(PosixFiles::WriteFileInFolder(folder_.path().c_str(), name,
                                            kVerdict, sizeof kVerdict - 1,
                                            testFiles_),
              name == std::string("soft") ? WriteFailed : WriteRefused)
        << name;
  }
  // Room for one event with the longest name. With a smaller buffer read could fail for lack of
  // space, which would pass for "no event" below.
  char event[sizeof(inotify_event) + NAME_MAX + 1];
  // The watcher is non-blocking, so with no event queued read returns -1 at once instead of
  // waiting.
  EXPECT_LT(read(watcher, event, sizeof event), 0) << "the answer was opened "
                                                       "for writing";
  close(watcher);
  close(fd);
  EXPECT_EQ(Bytes("answer"), "120");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"answer", "hard", "soft"}));
}

// A jury's older copy of a set (hard links) or a link to a file of its
// own keeps its bytes: only the name written gets the new file.
TEST_F(PosixFileWriterTest, ReplacedNamesLeaveOtherNamesAndLinkTargetsAlone) {
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
  Put("shared", "jury's");
  chmod(Path("shared").c_str(), 0640);
  ASSERT_EQ(link(Path("shared").c_str(), Path("copy").c_str()), 0);
  Put("sub/kept", "kept");
  ASSERT_EQ(symlink("sub/kept", Path("soft").c_str()), 0);
  ASSERT_EQ(symlink("sub/absent", Path("dangling").c_str()), 0);
  Put("answer", "120");
  RememberTestFile("answer");
  ASSERT_EQ(symlink("answer", Path("to-test").c_str()), 0);
  // As WriteAt, but with LinksReplaced: a link at the name is itself replaced by a regular file,
  // where the default mode writes to its target.
  auto write = [&](const char* name) {
    return WriteFileSafely(Path(name).c_str(), kVerdict, sizeof kVerdict - 1,
                           testFiles_, nullptr, LinksReplaced);
  };
  // The three are a file with a second hard link, a link to an existing file and a link to
  // nothing.
  for (const char* name : {"shared", "soft", "dangling"}) {
    EXPECT_EQ(write(name), WriteDone) << name;
    EXPECT_EQ(Bytes(name), kVerdict) << name;
    struct stat status;
    ASSERT_EQ(lstat(Path(name).c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode)) << name;
    // "shared" began with two names on its inode; a count of one shows that it has left "copy"
    // behind.
    EXPECT_EQ(status.st_nlink, 1u) << name;
  }
  // Replacing the link would not touch the answer, yet a link that leads to a remembered file is
  // refused in this mode too.
  EXPECT_EQ(write("to-test"), WriteRefused);
  EXPECT_EQ(Bytes("copy"), "jury's");
  EXPECT_EQ(Bytes("sub/kept"), "kept");
  EXPECT_EQ(Bytes("answer"), "120");
  struct stat status;
  ASSERT_EQ(stat(Path("shared").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"answer", "copy", "dangling",
                                                 "shared", "soft", "sub",
                                                 "to-test"}));
  DIR* sub = opendir(Path("sub").c_str());
  int entries = 0;
  while (dirent* entry = readdir(sub)) entries += entry->d_name[0] != '.';
  closedir(sub);
  EXPECT_EQ(entries, 1) << "nothing made where the dangling link led";
}

TEST_F(PosixFileWriterTest, FileWithNoNameLeftIsWrittenThroughItsDescriptor) {
  Put("gone", "an older, longer verdict");
  int fd = open(Path("gone").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  unlink(Path("gone").c_str());
  EXPECT_EQ(WriteAt("/proc/self/fd/" + std::to_string(fd)), WriteDone);
  char got[64] = {};
  // pread from offset 0 does not depend on the descriptor's position. The old text had 24 bytes,
  // so a count of 20 shows that its tail was cut off.
  EXPECT_EQ(pread(fd, got, sizeof got, 0),
            static_cast<ssize_t>(sizeof kVerdict - 1));
  close(fd);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// Opening a FIFO for writing normally waits for a reader. The first write would hang the test if
// the writer opened it that way.
TEST_F(PosixFileWriterTest, FifoFailsAtOnceWithoutAReaderAndTakesItWithOne) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  EXPECT_FALSE(Write("fifo"));
  // O_NONBLOCK lets this open return though no writer is there yet. The descriptor stays open
  // during the write, and the pipe holds the 20 bytes until they are read.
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

TEST_F(PosixFileWriterTest, FailureLeavesTheOldFileAndNothingElse) {
  Put("result", "old");
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  EXPECT_FALSE(Write("folder"));
  EXPECT_FALSE(Write("missing/result"));
  // /dev/full opens for writing but fails each write with ENOSPC, so the failure comes later than
  // for the folder and the missing path above.
  EXPECT_EQ(WriteAt("/dev/full"), WriteFailed);
  EXPECT_EQ(Bytes("result"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "result"}));
}

// What a hook swaps, set by the test that installs it.
std::string swapFolder;
// The one moment at which the two swapping hooks act; they let the others pass.
WriterMoment swapAt;
// Puts a link to the input at the result's name in mid-write. A writer that followed it would
// overwrite "in". If the name is already taken, symlink fails and nothing changes.
void PlantLinkToInput(WriterMoment moment) {
  if (moment == swapAt) symlink("in", (swapFolder + "/result").c_str());
}
// Turns the link D towards "tests" in mid-write. The unlink comes first because symlink does not
// replace an existing name.
void PointFolderAtTests(WriterMoment moment) {
  if (moment != swapAt) return;
  unlink((swapFolder + "/D").c_str());
  symlink("tests", (swapFolder + "/D").c_str());
}
mode_t temporaryMode = 0;
// Finds the new file by elimination, since its name is not known here: the folder may hold nothing
// but "result" beside it, or the mode of another entry could be noted.
void NoteTemporaryMode(WriterMoment moment) {
  if (moment != MomentTemporaryCreated) return;
  DIR* directory = opendir(swapFolder.c_str());
  while (dirent* entry = readdir(directory)) {
    struct stat status;
    std::string name = entry->d_name;
    // The file being made: a temporary one beside "result", or a new name.
    if (name != "." && name != ".." && name != "result" &&
        stat((swapFolder + "/" + name).c_str(), &status) == 0) {
      temporaryMode = status.st_mode & 07777;
    }
  }
  closedir(directory);
}

// The swapping tests repeat their write once for each of these; a new moment in the writer is not
// covered by them until it is added here.
constexpr WriterMoment kMoments[] = {MomentFolderOpened, MomentNameFree,
                                     MomentTemporaryNamed,
                                     MomentTemporaryCreated,
                                     MomentTemporaryWritten};

TEST_F(PosixFileWriterTest, LinkPlantedAtAnAbsentNameNeverLeadsTheWriteAway) {
  swapFolder = folder_.path();
  SetWriterHookForTests(PlantLinkToInput);
  for (WriterMoment moment : kMoments) {
    // Input and result are set up anew in each round, as the round before may have left a link or
    // a file at "result".
    Put("in", "a1 c1 10 20 30 40 50 60\n");
    unlink(Path("result").c_str());
    swapAt = moment;
    // The outcome is left open: whether the write succeeds despite the planted link is not the
    // point, only that the input keeps its bytes.
    Write("result");
    EXPECT_EQ(Bytes("in"), "a1 c1 10 20 30 40 50 60\n") << moment;
  }
}

// The writer must stay with the folder it opened. If it looked D up again after the swap, the
// verdict would land on tests/input, which has the same file name for that reason.
TEST_F(PosixFileWriterTest, FolderSwappedOnceOpenedKeepsTheWriteInTheFirst) {
  swapFolder = folder_.path();
  ASSERT_EQ(mkdir(Path("tests").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(Path("scratch").c_str(), 0755), 0);
  SetWriterHookForTests(PointFolderAtTests);
  // The result file there before, or made anew.
  for (bool earlier : {true, false}) {
    for (WriterMoment moment : kMoments) {
      Put("tests/input", "120\n");
      unlink(Path("scratch/input").c_str());
      if (earlier) Put("scratch/input", "old");
      unlink(Path("D").c_str());
      ASSERT_EQ(symlink("scratch", Path("D").c_str()), 0);
      swapAt = moment;
      EXPECT_TRUE(Write("D/input")) << moment << earlier;
      EXPECT_EQ(Bytes("tests/input"), "120\n") << moment << earlier;
      // Read through "scratch" and not through D, which leads to "tests" once the hook has run.
      EXPECT_EQ(Bytes("scratch/input"), kVerdict) << moment << earlier;
    }
  }
  std::string tests = folder_.path() + "/tests";
  DIR* directory = opendir(tests.c_str());
  int entries = 0;
  while (readdir(directory) != nullptr) ++entries;
  closedir(directory);
  EXPECT_EQ(entries, 3);  // ".", ".." and input: no temporary file left
}

TEST_F(PosixFileWriterTest, NewFileIsTheWritersAloneUntilItIsWhole) {
  swapFolder = folder_.path();
  Put("result", "old");
  chmod(Path("result").c_str(), 0644);
  SetWriterHookForTests(NoteTemporaryMode);
  // With no umask in the way, a temporary mode of 0600 can come only from what the writer asked
  // for.
  mode_t mask = umask(0);
  // Cleared before each write, so that a hook that found no file leaves 0 and the check fails,
  // instead of passing on the earlier value.
  temporaryMode = 0;
  EXPECT_TRUE(Write("result"));
  EXPECT_EQ(temporaryMode, 0600u);
  temporaryMode = 0;
  EXPECT_TRUE(Write("new"));
  EXPECT_EQ(temporaryMode, 0600u);
  // The checks since the umask was changed are EXPECTs, which do not return, so it is put back
  // even when one fails.
  umask(mask);
  struct stat status;
  ASSERT_EQ(stat(Path("result").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
  ASSERT_EQ(stat(Path("new").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0666u);  // as umask 0 asks
}

// The second hard link makes the writer work in place, where a failure cannot be undone by
// dropping a temporary file.
TEST_F(PosixFileWriterTest, FailedWriteInPlaceNeverLeavesTheFileEmpty) {
  const std::string earlier(40, 'v');
  Put("result", earlier);
  ASSERT_EQ(link(Path("result").c_str(), Path("other").c_str()), 0);
  EXPECT_EQ(WriteCutShort(Path("result")), WriteFailed);
  // Only the size is compared: up to 8 bytes of the verdict may already lie over the old 40, but
  // the file must not have been truncated before the write failed.
  EXPECT_EQ(Bytes("other").size(), earlier.size());
}

TEST_F(PosixFileWriterTest, FailedNewFileLeavesTheNameAsItWas) {
  EXPECT_EQ(WriteCutShort(Path("new")), WriteFailed);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// Each name the writer draws for a new file is taken just before it makes
// it, the first few times: by a FIFO, a link to the input, a file.
std::vector<std::string> planted;
// Called when a name is drawn but not yet made. The number of names planted so far picks the kind:
// 0 a FIFO, 1 a link, 2 a plain file. After three it stands aside, so the fourth name drawn is
// free.
void TakeTheNameDrawn(WriterMoment moment) {
  if (moment != MomentTemporaryNamed || planted.size() == 3) return;
  std::string name = WriterMomentName();
  std::string path = swapFolder + "/" + name;
  switch (planted.size()) {
    case 0:
      mkfifo(path.c_str(), 0666);
      break;
    case 1:
      symlink("in", path.c_str());
      break;
    default:
      std::ofstream(path, std::ios::binary) << "planted";
  }
  // Added after the switch, which goes by the size before this name.
  planted.push_back(name);
}

TEST_F(PosixFileWriterTest, TemporaryNameTakenMeanwhileIsLeftAndAnotherDrawn) {
  swapFolder = folder_.path();
  Put("in", "a1 c1 10 20 30 40 50 60\n");
  Put("result", "old");
  // The list outlives a test, so a repeated run in the same process would otherwise start with
  // three names and plant nothing.
  planted.clear();
  SetWriterHookForTests(TakeTheNameDrawn);
  EXPECT_TRUE(Write("result"));
  ASSERT_EQ(planted.size(), 3u);
  EXPECT_EQ(Bytes("result"), kVerdict);
  EXPECT_EQ(Bytes("in"), "a1 c1 10 20 30 40 50 60\n");
  // The third one is the plain file. Reading planted[0] this way would block, as it is a FIFO
  // without a writer.
  EXPECT_EQ(Bytes(planted[2].c_str()), "planted");
  std::vector<std::string> expected = {"in", "result"};
  expected.insert(expected.end(), planted.begin(), planted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
}

// A remembered file under another name, a link and a folder must all stay; a plain file goes. A
// name that was absent already counts as success, because the result says whether the name is
// empty now.
TEST_F(PosixFileWriterTest, RemovalTakesOnlyAFileOfTheWritersOwn) {
  Put("answer", "120");
  RememberTestFile("answer");
  ASSERT_EQ(link(Path("answer").c_str(), Path("hard").c_str()), 0);
  ASSERT_EQ(symlink("answer", Path("soft").c_str()), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  Put("message", "WA");
  struct RemovalCase {
    const char* name;
    bool removed;  // the name holds nothing now
  } const cases[] = {{"hard", false}, {"soft", false}, {"folder", false},
                     {"message", true}, {"absent", true}};
  for (const RemovalCase& c : cases) {
    EXPECT_EQ(PosixFiles::RemoveFileInFolder(folder_.path().c_str(), c.name,
                                             testFiles_),
              c.removed)
        << c.name;
  }
  EXPECT_EQ(Bytes("answer"), "120");
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"answer", "folder", "hard", "soft"}));
}

// 06751 is the set-user and set-group bits, 06000, on top of 0751; the new file must show 0751
// alone.
TEST_F(PosixFileWriterTest, ReplacementDropsTheSetIdBitsAndKeepsTheRest) {
  Put("result", "old");
  ASSERT_EQ(chmod(Path("result").c_str(), 06751), 0);
  struct stat before, after;
  ASSERT_EQ(stat(Path("result").c_str(), &before), 0);
  EXPECT_TRUE(Write("result"));
  ASSERT_EQ(stat(Path("result").c_str(), &after), 0);
  // The old file keeps its inode while it has its name, so a new one made beside it gets another
  // number. Without this check, a write in place could pass for a replacement.
  EXPECT_NE(after.st_ino, before.st_ino) << "not replaced";
  EXPECT_EQ(after.st_mode & 07777, 0751u);
}

TEST_F(PosixFileWriterTest, ReplacementGetsTheOldOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
  Put("result", "old");
  // An owner other than root, who runs this test: a new file left as created would belong to root
  // and fail the checks below.
  ASSERT_EQ(chown(Path("result").c_str(), 65534, 65534), 0);
  struct stat before, after;
  ASSERT_EQ(stat(Path("result").c_str(), &before), 0);
  EXPECT_TRUE(Write("result"));
  ASSERT_EQ(stat(Path("result").c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "not replaced";
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  EXPECT_EQ(Bytes("result"), kVerdict);
}

// A file mounted over the result's name: its folder will not let the name
// go, so the bytes go into the mounted file where it is. In a child with
// a mount namespace of its own, so the machine's mounts never change.
TEST_F(PosixFileWriterTest, NameItsFolderWillNotLetGoIsWrittenInPlace) {
  Put("mounted", "an older and longer verdict");
  Put("result", "old");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A mount namespace alone needs privilege; where that is refused, one inside a new user
    // namespace may still be allowed.
    bool own = unshare(CLONE_NEWNS) == 0 ||
               unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    // Made private first, since a mount under a shared one would spread back to the namespace the
    // child came from.
    if (!own || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(Path("mounted").c_str(), Path("result").c_str(), nullptr,
              MS_BIND, nullptr) != 0) {
      // 77 tells the parent that the mounts could not be set up, apart from 1 for a failed write.
      // _exit runs no destructors or exit handlers, so the child does not clean up what the parent
      // still uses.
      _exit(77);
    }
    _exit(Write("result") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Bytes("mounted"), kVerdict);
  // The parent does not see the child's mount, so here the name shows the file that lay beneath
  // it, which must be untouched.
  EXPECT_EQ(Bytes("result"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"mounted", "result"}));
}

TEST_F(PosixFileWriterTest, FailedWriteKeepsTheReasonOfTheStepThatFailed) {
  Put("result", "old");
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  // The cases fail at different steps, from finding the folder to writing the bytes. EFBIG is
  // tried for a new name and for an existing file, as the clean-up after the failure must not
  // overwrite errno in either.
  struct ReasonCase {
    std::string path;
    bool cutShort;  // under a file size limit the verdict passes
    int error;
  } const cases[] = {
      {Path("missing/result"), false, ENOENT},
      {Path("folder"), false, EISDIR},
      {Path("folder/") + std::string(NAME_MAX + 1, 'n'), false, ENAMETOOLONG},
      {"/dev/full", false, ENOSPC},
      {Path("new"), true, EFBIG},
      {Path("result"), true, EFBIG},
  };
  for (const ReasonCase& c : cases) {
    // Cleared so that a value left from the previous case cannot pass for this one's reason.
    errno = 0;
    EXPECT_EQ(c.cutShort ? WriteCutShort(c.path) : WriteAt(c.path), WriteFailed)
        << c.path;
    EXPECT_EQ(errno, c.error) << c.path << ": " << std::strerror(errno);
  }
  EXPECT_EQ(Bytes("result"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "result"}));
}

// A new file would not carry the attribute by itself. The unchanged inode shows that the writer
// kept the file, and the exact bytes show that the 27 old ones were cut to 20.
TEST_F(PosixFileWriterTest, FileWithItsOwnAttributesIsWrittenWhereItIs) {
  Put("result", "an older and longer verdict");
  if (setxattr(Path("result").c_str(), "user.judge", "7", 1, 0) != 0) {
    GTEST_SKIP() << "no user attributes here";
  }
  struct stat before;
  ASSERT_EQ(stat(Path("result").c_str(), &before), 0);
  EXPECT_TRUE(Write("result"));
  struct stat after;
  ASSERT_EQ(stat(Path("result").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  char value[4] = {};
  EXPECT_EQ(getxattr(Path("result").c_str(), "user.judge", value, sizeof value),
            1);
  EXPECT_EQ(Bytes("result"), kVerdict);
}

// A folder's default ACL in the kernel's own form: the owner rw, nobody r,
// the owning group rw, everyone else nothing.
std::string DefaultAcl() {
  // 2 + 2 + 4 bytes leave no padding, so the array can be copied out as it lies in memory: with
  // the 4-byte version, five entries make 44 bytes.
  struct Entry {
    uint16_t tag, permissions;
    uint32_t id;
  };
  const uint32_t version = 2;
  const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 4, 65534}, {0x04, 6, ~0u},
                           {0x10, 6, ~0u}, {0x20, 0, ~0u}};
  std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
  bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return bytes;
}

// Gives an empty string when there is no ACL and also when it cannot be read. The buffer has room
// for 31 entries after the version.
std::string AccessAcl(const std::string& path) {
  char bytes[256];
  ssize_t length =
      getxattr(path.c_str(), "system.posix_acl_access", bytes, sizeof bytes);
  return length < 0 ? std::string()
                    : std::string(bytes, static_cast<size_t>(length));
}

TEST_F(PosixFileWriterTest, FolderWithADefaultAclGetsFilesAsItMakesThem) {
  ASSERT_EQ(mkdir(Path("shared").c_str(), 0755), 0);
  const std::string acl = DefaultAcl();
  if (setxattr(Path("shared").c_str(), "system.posix_acl_default", acl.data(),
               acl.size(), 0) != 0) {
    GTEST_SKIP() << "no ACLs here";
  }
  // Made outside "shared" and renamed into it: a file created in there would take on the folder's
  // ACL at once, while a rename leaves the file as it is.
  Put("plain", "old");
  chmod(Path("plain").c_str(), 0640);
  ASSERT_EQ(rename(Path("plain").c_str(), Path("shared/old").c_str()), 0);
  mode_t mask = umask(022);
  // The ACL, not the umask, decides a new file's mode: no read for others.
  int fd = open(Path("shared/made").c_str(), O_WRONLY | O_CREAT, 0666);
  close(fd);
  EXPECT_TRUE(Write("shared/new"));
  // The old file had no ACL and must not gain the folder's.
  EXPECT_TRUE(Write("shared/old"));
  umask(mask);
  struct stat made, written, old;
  ASSERT_EQ(stat(Path("shared/made").c_str(), &made), 0);
  ASSERT_EQ(stat(Path("shared/new").c_str(), &written), 0);
  ASSERT_EQ(stat(Path("shared/old").c_str(), &old), 0);
  // Compared with a file the kernel made in the same folder, not with a fixed number. Asked for
  // 0666, that one comes out as 0660 under this ACL, where the umask alone would give 0644.
  EXPECT_EQ(written.st_mode & 07777, made.st_mode & 07777);
  EXPECT_EQ(AccessAcl(Path("shared/new")), AccessAcl(Path("shared/made")));
  EXPECT_EQ(old.st_mode & 07777, 0640u);
  EXPECT_EQ(AccessAcl(Path("shared/old")), "");
  EXPECT_EQ(Bytes("shared/new"), kVerdict);
  EXPECT_EQ(Bytes("shared/old"), kVerdict);
  // The empty file the new mode was read off is gone again.
  DIR* directory = opendir(Path("shared").c_str());
  std::vector<std::string> names;
  while (dirent* entry = readdir(directory)) names.push_back(entry->d_name);
  closedir(directory);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "made", "new", "old"}));
}

// The folder a name was written by is kept for the next file: each file
// still goes to the folder named, with that folder's mode for new files.
TEST_F(PosixFileWriterTest, FilesByFolderAndNameGoToTheFolderNamed) {
  ASSERT_EQ(mkdir(Path("plain").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(Path("shared").c_str(), 0755), 0);
  const std::string acl = DefaultAcl();
  // Without ACL support the test goes on: the folders named are still checked, just not with
  // differing modes.
  bool acls = setxattr(Path("shared").c_str(), "system.posix_acl_default",
                       acl.data(), acl.size(), 0) == 0;
  mode_t mask = umask(022);
  int fd = open(Path("shared/made").c_str(), O_WRONLY | O_CREAT, 0666);
  close(fd);
  const std::string plain = Path("plain"), shared = Path("shared");
  auto write = [&](const std::string& folder, const char* name) {
    return PosixFiles::WriteFileInFolder(folder.c_str(), name, kVerdict,
                                         sizeof kVerdict - 1, testFiles_);
  };
  // Plain, shared, plain again: a folder kept open from the call before must not be used for a
  // different name, nor its mode for new files.
  EXPECT_EQ(write(plain, "first"), WriteDone);
  EXPECT_EQ(write(shared, "first"), WriteDone);
  EXPECT_EQ(write(plain, "second"), WriteDone);
  umask(mask);
  for (const char* name : {"plain/first", "shared/first", "plain/second"})
    EXPECT_EQ(Bytes(name), kVerdict) << name;
  struct stat made, status;
  ASSERT_EQ(stat(Path("shared/made").c_str(), &made), 0);
  ASSERT_EQ(stat(Path("shared/first").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, made.st_mode & 07777);
  if (acls) {
    // Makes sure the two folders really differ; with equal modes, a mode carried over from the
    // wrong folder would go unnoticed.
    EXPECT_NE(made.st_mode & 07777, 0644u);
  }
  for (const char* name : {"plain/first", "plain/second"}) {
    ASSERT_EQ(stat(Path(name).c_str(), &status), 0);
    // 0666 less the umask 022.
    EXPECT_EQ(status.st_mode & 07777, 0644u) << name;
  }
}

TEST_F(PosixFileWriterTest, NewFileOnAFileSystemOfItsOwnIsMadeInItsFolder) {
  // /dev/shm is a file system of its own: a new file made anywhere else
  // could not be renamed there.
  std::string name = "/dev/shm/file_writer_test_" + std::to_string(getpid());
  // Clears away what an earlier process with the same number may have left, so that the write
  // makes a new file.
  unlink(name.c_str());
  EXPECT_EQ(WriteAt(name), WriteDone);
  std::ifstream in(name, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kVerdict);
  // The name lies outside the scratch folder, so the test has to remove it itself.
  unlink(name.c_str());
}

}  // namespace
}  // namespace platform
