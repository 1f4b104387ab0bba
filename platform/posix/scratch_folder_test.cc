/*
 * Checks when a scratch folder disappears and when it stays: at the end of its scope, after Keep,
 * and when a signal ends the program. The first two cases run in the test process and look at the
 * path once the object is gone. The signal case forks a child for each signal, learns the folder's
 * path through a pipe and examines how the child ended.
 */
#include "platform/posix/scratch_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  // lstat, so a link left behind counts even if its target is gone.
  return ::lstat(path.c_str(), &info) == 0;
}

TEST(ScratchFolderTest, GoesWithAllInItButNothingALinkPointsTo) {
  ScratchFolder outside("outside");
  ASSERT_FALSE(outside.path().empty()) << outside.error();
  std::ofstream(outside.File("kept")) << "not the scratch folder's";
  std::string path;
  {
    ScratchFolder scratch("scratch_folder");
    ASSERT_FALSE(scratch.path().empty()) << scratch.error();
    path = scratch.path();
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("scratch_folder-", 0), 0u);
    const std::string locked = scratch.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0700), 0);
    std::ofstream(locked + "/file") << "x";
    ASSERT_EQ(::symlink(outside.path().c_str(), (locked + "/link").c_str()), 0);
    // With no rights on it, the folder can be emptied only if removal first restores its mode.
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    EXPECT_NE(scratch.FreshName("run"), scratch.FreshName("run"));
  }
  EXPECT_FALSE(Exists(path));
  EXPECT_TRUE(Exists(outside.File("kept")));
}

TEST(ScratchFolderTest, AKeptFolderStays) {
  std::string path;
  {
    ScratchFolder scratch("kept");
    path = scratch.path();
    scratch.Keep();
  }
  EXPECT_TRUE(Exists(path));
  RemoveFolderTree(path);
  EXPECT_FALSE(Exists(path));
}

// A program ended by a signal still leaves none of its folders behind, and
// ends by that signal.
TEST(ScratchFolderTest, AnEndingSignalLeavesNoFolder) {
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(signalNumber);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      ScratchFolder scratch("interrupted");
      std::ofstream(scratch.File("file")) << "x";
      // The child's memory is its own after the fork, so the path travels through the pipe, ended
      // by a newline.
      const std::string line = scratch.path() + "\n";
      if (::write(ends[1], line.data(), line.size()) < 0) ::_exit(90);
      ::raise(signalNumber);
      ::_exit(91);
    }
    ::close(ends[1]);
    // With the parent's write end closed, a child that dies early gives end of file here, not an
    // endless wait.
    std::string path;
    char c;
    while (::read(ends[0], &c, 1) == 1 && c != '\n') path += c;
    ::close(ends[0]);
    int status = 0;
    // Waiting first matters: the handler removes the folder before the child ends. An exit with 90
    // or 91 fails the check below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(Exists(path)) << path;
  }
}

}  // namespace
