#include "front_ends/front_end.h"

#include <initializer_list>

#include "die_path/run_checker.h"
#include "framework/messages.h"
#include "framework/result_code.h"
#include "platform/native_platform.h"
#include "platform/platform.h"
#include "platform/standard_streams.h"

const char kStandardInput[] = "stdin";

namespace {

platform::Platform real = {nullptr, nullptr, nullptr};
platform::FileHandle standardInput = platform::kNoFile;

// Takes the console report apart instead of showing it: the checker shows
// the verdict text in one colour, then the comment line in another.
class CapturedReport final : public platform::Console {
 public:
  void SetColour(platform::Colour) override { ++segment_; }
  void Write(const char* data, size_t length) override {
    (segment_ <= 1 ? verdict_ : commentLine_).Append(TextView(data, length));
  }
  void Tone() override {}
  void EndReport() override {}

  TextView verdict() const { return verdict_.view(); }
  // The line is " comment \r\n", cut after 255 characters.
  TextView comment() const {
    TextView line = commentLine_.view();
    if (line.length > 0 && line.data[0] == ' ') {
      ++line.data;
      --line.length;
    }
    for (char end : {'\n', '\r', ' '}) {
      if (line.length > 0 && line.data[line.length - 1] == end) --line.length;
    }
    return line;
  }

 private:
  int segment_ = 0;
  // Cut at 255 characters, as the checker's texts are.
  FixedString verdict_{FixedString::ZeroFilled{}};
  FixedString commentLine_{FixedString::ZeroFilled{}};
};

// The real files, with standard input under its own name.
class FrontEndFiles final : public platform::Files {
 public:
  platform::OpenStatus OpenReadOnly(const char* path,
                                    platform::FileHandle* file) override {
    if (path != kStandardInput) return real.files->OpenReadOnly(path, file);
    *file = standardInput;
    return standardInput == platform::kNoFile ? platform::OpenFailed
                                              : platform::OpenOk;
  }
  platform::ReadStatus Read(platform::FileHandle file, char* buffer,
                            size_t capacity, size_t* length) override {
    return real.files->Read(file, buffer, capacity, length);
  }
  bool Size(platform::FileHandle file, int64_t* size) override {
    return real.files->Size(file, size);
  }
  void Close(platform::FileHandle file) override { real.files->Close(file); }
  // The checker is never given a result file.
  bool WriteResultFile(const char*, const char*, size_t) override {
    return false;
  }
};

VerdictKind KindOf(int status) {
  switch (status) {
    case ResultOk:
      return VerdictAccepted;
    case ResultWrongAnswer:
      return VerdictWrongAnswer;
    case ResultPresentationError:
      return VerdictPresentationError;
    default:
      // The check gives no partial verdicts; anything else is not the
      // contestant's to answer for.
      return VerdictFailure;
  }
}

// The checker's three files as its own command line would name them.
class FrontEndProcess final : public platform::Process {
 public:
  void Open(const char* input, const char* output, const char* answer,
            ReportVerdict report) {
    files_[0] = input;
    files_[1] = output;
    files_[2] = answer;
    report_ = report;
  }

  int ArgumentCount() override { return 3; }
  const char* Argument(int index) override { return files_[index]; }
  const char* OwnPath() override { return real.process->OwnPath(); }
  [[noreturn]] void Exit(int status) override;

 private:
  const char* files_[3] = {};
  ReportVerdict report_ = nullptr;
};

constinit CapturedReport capture;
constinit FrontEndFiles files;
constinit FrontEndProcess process;

void FrontEndProcess::Exit(int status) {
  Verdict verdict = {KindOf(status), capture.verdict(), capture.comment()};
  real.process->Exit(report_(verdict));
  __builtin_unreachable();  // Exit never returns
}

}  // namespace

void StartFrontEnd(int argc, char** argv) {
  platform::InstallNativePlatform(argc, argv);
  real = platform::Current();
  standardInput = platform::StandardInput();
}

int ArgumentCount() { return real.process->ArgumentCount(); }

const char* Argument(int index) { return real.process->Argument(index); }

bool StandardInputOpen() { return standardInput != platform::kNoFile; }

void RunFrontEnd(const char* input, const char* output, const char* answer,
                 ReportVerdict report) {
  process.Open(input, output, answer, report);
  platform::Install({&capture, &files, &process});
  RunChecker();
}

void EndWithFailure(TextView comment, ReportVerdict report) {
  real.process->Exit(report({VerdictFailure, messages::kFailure, comment}));
  __builtin_unreachable();  // Exit never returns
}

void EndWithUsage(TextView usage, ReportVerdict report) {
  EndWithFailure(FixedString(messages::kUsage).Append(" ").Append(usage),
                 report);
}

void WriteStandardOutput(TextView bytes) {
  real.console->Write(bytes.data, bytes.length);
}

void WriteStandardError(TextView bytes) {
  platform::WriteStandardError(bytes.data, bytes.length);
}

bool WriteNewFile(const char* folder, const char* name, TextView bytes) {
  return platform::WriteMessageFile(folder, name, bytes.data, bytes.length);
}
