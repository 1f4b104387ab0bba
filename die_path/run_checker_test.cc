#include "die_path/run_checker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_support/checker_fixture.h"

namespace {

constexpr char kAccepted[] = "120\na1 b1 c1\n";
constexpr char kIllegalStep[] = "120\na1 c1\n";

// Keeps the verdict a front-end would get, and gives its own status.
class RecordingReporter final : public VerdictReporter {
 public:
  int Report(const Verdict& verdict) override {
    code = verdict.code;
    return 70 + verdict.code;
  }
  std::optional<ResultCode> code;
};

struct EntryCase {
  const char* name;
  // The contestant's output: the file "stdin", or standard input.
  const char* fileNamedStdin;
  std::optional<std::string> standardInput;
  bool fromStandardInput;
  ResultCode expected;
};

void PrintTo(const EntryCase& entry, std::ostream* out) { *out << entry.name; }

class RunCheckerOnTest : public CheckerFixture,
                         public ::testing::WithParamInterface<EntryCase> {};

// Which file is read follows from how it was given, never from its name's
// text or address: a copy of "stdin" names the file of that name.
TEST_P(RunCheckerOnTest, ReadsTheFileAsGivenAndReportsThroughTheReporter) {
  const EntryCase& entry = GetParam();
  AddFile("input", "a1 c1\n10 20 30 40 50 60\n");
  AddFile("answer", "120\n");
  AddFile("stdin", entry.fileNamedStdin);
  if (entry.standardInput.has_value()) {
    machine.standardInput = platform::MemoryPlatform::File();
    machine.standardInput->bytes = *entry.standardInput;
  }
  const std::string copied = "stdin";
  RecordingReporter reporter;
  int status = machine.Run([&] {
    RunCheckerOn({CheckFile::Named("input"),
                  entry.fromStandardInput ? CheckFile::StandardInput()
                                          : CheckFile::Named(copied.c_str()),
                  CheckFile::Named("answer")},
                 reporter);
  });
  InstallVerdictReporter(nullptr);
  ASSERT_TRUE(reporter.code.has_value());
  EXPECT_EQ(*reporter.code, entry.expected);
  EXPECT_EQ(status, 70 + entry.expected);
  // The reporter speaks for the run: nothing native is shown or written.
  EXPECT_EQ(machine.consoleText, "");
  EXPECT_TRUE(machine.resultFiles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RunCheckerOnTest,
    ::testing::Values(
        EntryCase{"StandardInputBesideAFileNamedStdin", kIllegalStep,
                  kAccepted, true, ResultOk},
        EntryCase{"FileNamedStdinBesideStandardInput", kIllegalStep,
                  kAccepted, false, ResultWrongAnswer},
        EntryCase{"ClosedStandardInputIsNoOutput", kAccepted, std::nullopt,
                  true, ResultPresentationError}),
    [](const ::testing::TestParamInfo<EntryCase>& entry) {
      return std::string(entry.param.name);
    });

}  // namespace
