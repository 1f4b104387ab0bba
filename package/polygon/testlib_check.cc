// The checker behind testlib's interface, for the Polygon package's
// files/check.cpp: testlib reads the command line and ends the run, so each
// judging system's own testlib.h (CMS's under -DCMS, ejudge's under
// -DEJUDGE, Polygon's) speaks that system's protocol. The check reads the
// three files by the names testlib resolved, read-only, with the C library.
// The message is windows-1251, as diepath-check-testlib's result file, so
// that the XML of -appes, which testlib says is windows-1251, holds.

#include <cerrno>
#include <cstdio>

#include "die_path/run_checker.h"
#include "framework/quit.h"
#include "framework/statuses.h"
#include "front_ends/testlib_result.h"
#include "platform/platform.h"

// After every source of the check, so that none of its macros reaches them.
#define DIEPATH_TESTLIB_HEADER "testlib.h"
#include DIEPATH_TESTLIB_HEADER

namespace {

// The package's statement is English.
constexpr Language kLanguage = LanguageEnglish;

class StdioFiles final : public platform::Files {
 public:
  platform::OpenStatus OpenReadOnly(const platform::FileName& name,
                                    platform::FileHandle* file) override {
    const char* path = name.text;
    *file = platform::kNoFile;
    for (int i = 0; i < kCapacity; ++i) {
      if (files_[i] != nullptr) continue;
      errno = 0;
      files_[i] = std::fopen(path, "rb");
      if (files_[i] == nullptr)
        return errno == EMFILE || errno == ENFILE || errno == ENOMEM
                   ? platform::OpenNoResources
                   : platform::OpenFailed;
      *file = i;
      return platform::OpenOk;
    }
    return platform::OpenNoResources;
  }
  platform::ReadStatus Read(platform::FileHandle file, char* buffer,
                            size_t capacity, size_t* length) override {
    *length = std::fread(buffer, 1, capacity, files_[file]);
    if (*length > 0) return platform::ReadOk;
    return std::ferror(files_[file]) ? platform::ReadFailed : platform::ReadEnd;
  }
  bool Size(platform::FileHandle file, int64_t* size) override {
    std::FILE* stream = files_[file];
    long at = std::ftell(stream);
    if (at < 0 || std::fseek(stream, 0, SEEK_END) != 0) return false;
    long end = std::ftell(stream);
    if (std::fseek(stream, at, SEEK_SET) != 0 || end < 0) return false;
    *size = end;
    return true;
  }
  void Close(platform::FileHandle file) override {
    std::fclose(files_[file]);
    files_[file] = nullptr;
  }
  // testlib writes whatever its protocol writes; the check writes nothing.
  bool WriteResultFile(const platform::FileName&, const char*,
                       size_t) override {
    return false;
  }

 private:
  static constexpr int kCapacity = 3;
  std::FILE* files_[kCapacity] = {};
};

// testlib's words are the judge's; the console of the check stays silent.
class SilentConsole final : public platform::Console {
 public:
  void SetColour(platform::Colour) override {}
  void Write(const char*, size_t) override {}
  void Tone() override {}
  void EndReport() override {}
};

class TestlibProcess final : public platform::Process {
 public:
  int ArgumentCount() override { return 3; }
  const char* Argument(int index) override {
    return index == 0 ? inf.name.c_str()
                      : index == 1 ? ouf.name.c_str() : ans.name.c_str();
  }
  const char* OwnPath() override { return ""; }
  // The verdict has ended the run through testlib before this.
  [[noreturn]] void Exit(int) override {
    quitf(_fail, "the check ended without a verdict");
  }
};

class TestlibReporter final : public VerdictReporter {
 public:
  int Report(const Verdict& verdict) override {
    message.Format(TestlibMessageOnly, "", verdict.Text(kLanguage),
                   verdict.comment.Text(kLanguage));
    int length = static_cast<int>(message.view().length);
    const char* text = message.view().data;
    switch (ClassOf(verdict.code)) {
      case ClassAccepted:
        // Only blanks follow an accepted path; testlib wants its own
        // reading of the output at the end before it accepts.
        while (!ouf.seekEof()) ouf.readWord();
        quitf(_ok, "%.*s", length, text);
      case ClassWrongAnswer:
        quitf(_wa, "%.*s", length, text);
      case ClassPresentationError:
        quitf(_pe, "%.*s", length, text);
      default:
        quitf(_fail, "%.*s", length, text);
    }
  }

 private:
  // Off the stack.
  TestlibResult message;
};

StdioFiles stdioFiles;
SilentConsole silentConsole;
TestlibProcess testlibProcess;
TestlibReporter testlibReporter;

}  // namespace

int main(int argc, char* argv[]) {
  registerTestlibCmd(argc, argv);
  InstallVerdictReporter(&testlibReporter);
  platform::Install({&silentConsole, &stdioFiles, &testlibProcess});
  RunChecker();
}
