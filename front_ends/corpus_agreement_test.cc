// Every front-end reaches check's verdict, with check's texts, on every
// saved fuzz input.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_case.h"
#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "platform/posix/descriptors.h"
#include "util/whole_file.h"

namespace {

namespace fs = std::filesystem;

// check's console line as a front-end's message: UTF-8 by the C library's
// table, control characters as '?', without the framing blanks and line end.
std::string MessageOf(const std::string& console) {
  std::string line = console;
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' ||
                           line.back() == '\n'))
    line.pop_back();
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  iconv_t converter = iconv_open("UTF-8", "CP866");
  std::string utf8(line.size() * 3, '\0');
  char* in = line.data();
  char* out = utf8.data();
  size_t inLeft = line.size(), outLeft = utf8.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

// CMS refuses U+0080-U+00BF, which UTF-8 writes as C2 80 to C2 BF.
std::string CmsMessageOf(const std::string& message) {
  std::string safe;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '\xC2' && i + 1 < message.size() &&
        static_cast<unsigned char>(message[i + 1]) < 0xC0) {
      safe += '?';
      ++i;
    } else {
      safe += message[i];
    }
  }
  return safe;
}

// check's console line is cut after 255 characters, its closing blank and
// line end first; a front-end's comment is cut at 255 characters of its own.
// Where the line was cut, the message may hold one character more.
::testing::AssertionResult SameMessage(const std::string& got,
                                       const std::string& console,
                                       const std::string& message) {
  if (got == message) return ::testing::AssertionSuccess();
  bool cut = console.size() < 2 || console.substr(console.size() - 2) != "\r\n";
  if (cut && got.starts_with(message) && got.size() - message.size() <= 3)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got: " << got << "\nwanted: " << message;
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

ChildOutcome RunIn(const std::string& directory,
                   std::vector<std::string> arguments,
                   std::optional<std::string> input = std::nullopt) {
  platform::Descriptor folder(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ChildRequest request;
  request.arguments = std::move(arguments);
  request.workingDirectory = folder.get();
  request.inputFile = std::move(input);
  return RunChild(request);
}

TEST(CorpusAgreementTest, FrontEndsGiveCheckVerdictOnEveryFuzzInput) {
  std::vector<fs::path> corpus;
  for (const auto& entry : fs::directory_iterator(FUZZ_CORPUS))
    corpus.push_back(entry.path());
  ASSERT_FALSE(corpus.empty());
  int kinds[4] = {};
  for (const fs::path& seed : corpus) {
    SCOPED_TRACE(seed.filename().string());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(seed.c_str(), &bytes));
    // The files as real files: the conditions only the in-memory platform
    // can make are left out, and check runs on the same files.
    FuzzCase fuzzCase = ReadFuzzCase(
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ScratchFolder scratch("agreement");
    const std::string input = FuzzFileName(0), output = FuzzFileName(1),
                      answer = FuzzFileName(2);
    for (int i = 0; i < FuzzCase::kFileCount; ++i) {
      if (!fuzzCase.missing[i])
        WriteWholeFile(scratch.File(FuzzFileName(i)).c_str(),
                       fuzzCase.fileBytes[i]);
    }

    ChildOutcome native = RunIn(scratch.path(), {CHECK_PROGRAM, input, output, answer});
    ASSERT_EQ(native.end, ChildExited);
    int kind = native.exitStatus == 5 ? 3 : native.exitStatus;
    ASSERT_GE(kind, 0);
    ASSERT_LE(kind, 3);
    ++kinds[kind];
    const std::string message = MessageOf(native.standardOutput);

    fs::create_directory(scratch.File("feedback"));
    ChildOutcome kattis = RunIn(
        scratch.path(), {KATTIS_PROGRAM, input, answer, "feedback"},
        fuzzCase.missing[1] ? std::nullopt
                            : std::optional<std::string>(scratch.File(output)));
    const int kattisStatus[] = {42, 43, 43, 1};
    EXPECT_EQ(kattis.exitStatus, kattisStatus[kind]);
    // Standard input is never missing, so its message differs.
    std::string judgeMessage;
    ReadWholeFile(scratch.File("feedback/judgemessage.txt").c_str(), &judgeMessage);
    if (!fuzzCase.missing[1]) {
      // Its first line; a note for the jury may follow.
      ASSERT_TRUE(judgeMessage.ends_with("\n"));
      EXPECT_TRUE(
          SameMessage(FirstLine(judgeMessage), native.standardOutput, message));
    }

    ChildOutcome cms = RunIn(scratch.path(), {CMS_PROGRAM, input, answer, output});
    EXPECT_EQ(cms.exitStatus != 0, kind == 3);
    EXPECT_EQ(FirstLine(cms.standardOutput),
              kind == 3 ? "" : kind == 0 ? "1.0" : "0.0");
    EXPECT_TRUE(SameMessage(FirstLine(cms.standardError), native.standardOutput,
                            CmsMessageOf(message)));

    ChildOutcome ejudge = RunIn(scratch.path(), {EJUDGE_PROGRAM, input, output, answer});
    const int ejudgeStatus[] = {0, 1, 2, 6};
    EXPECT_EQ(ejudge.exitStatus, ejudgeStatus[kind]);
    ASSERT_TRUE(ejudge.standardOutput.ends_with("\n"));
    EXPECT_TRUE(SameMessage(FirstLine(ejudge.standardOutput),
                            native.standardOutput, message));
  }
  // The corpus reaches every verdict, so each mapping was compared.
  for (int count : kinds) EXPECT_GT(count, 0);
}

}  // namespace
