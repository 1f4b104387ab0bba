#ifndef TEST_SUPPORT_CHECKER_FIXTURE_H_
#define TEST_SUPPORT_CHECKER_FIXTURE_H_

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/message.h"
#include "framework/run_state.h"
#include "framework/verdict.h"
#include "platform/memory/memory_platform.h"
#include "test_support/cp866.h"

// A comment in the test's own words, for tests of what Quit does with one.
inline constexpr Message kNoteMessage = {"{note}"_ru, "{note}"};
inline Comment Note(TextView text) { return Comment(kNoteMessage, text); }

// A fresh run on the in-memory platform for every test.
class CheckerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    machine.Install();
    ResetRunState();
  }

  // A fresh machine and run, for tests that walk a table of runs.
  void Restart() {
    machine = platform::MemoryPlatform();
    SetUp();
  }

  void AddFile(const std::string& name, const std::string& bytes) {
    machine.files[name].bytes = bytes;
  }

  // The contestant's output, opened as a run would open it.
  void OpenOutput(const std::string& bytes) {
    AddFile("out", bytes);
    outputStream.Open(CheckFile::Named("out"), RoleOutput);
  }

  // The exit status; the test fails if the body returns.
  int Run(const std::function<void()>& body) {
    int status = machine.Run(body);
    EXPECT_NE(status, -1) << "the run returned instead of ending";
    EXPECT_EQ(machine.exitCount, 1);
    return status;
  }

  platform::MemoryPlatform machine;
};

#endif  // TEST_SUPPORT_CHECKER_FIXTURE_H_
