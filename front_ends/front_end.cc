#include "front_ends/front_end.h"

#include <cstring>

#include "checker_version.h"

#include "die_path/run_checker.h"
#include "framework/messages.h"
#include "framework/quit.h"
#include "platform/native_platform.h"
#include "platform/platform.h"
#include "platform/standard_streams.h"

const char kStandardInput[] = "stdin";

namespace {

platform::Platform real = {nullptr, nullptr, nullptr};

// The real files, with standard input under its own name.
class FrontEndFiles final : public platform::Files {
 public:
  platform::OpenStatus OpenReadOnly(const char* path,
                                    platform::FileHandle* file) override {
    // By its address: an argument "stdin" names a file of that name.
    if (path != kStandardInput) return real.files->OpenReadOnly(path, file);
    return platform::OpenStandardInput(file);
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

// The protocol's reporter in place of the native console and result file.
class ProtocolReporter final : public VerdictReporter {
 public:
  void Use(ReportVerdict report) { report_ = report; }
  int Report(const Verdict& verdict) override { return report_(verdict); }

 private:
  ReportVerdict report_ = nullptr;
};

// The checker's three files as its own command line would name them.
class FrontEndProcess final : public platform::Process {
 public:
  void Open(const char* input, const char* output, const char* answer) {
    files_[0] = input;
    files_[1] = output;
    files_[2] = answer;
  }

  int ArgumentCount() override { return 3; }
  const char* Argument(int index) override { return files_[index]; }
  const char* OwnPath() override { return real.process->OwnPath(); }
  [[noreturn]] void Exit(int status) override {
    real.process->Exit(status);
    __builtin_unreachable();  // Exit never returns
  }

 private:
  const char* files_[3] = {};
};

constinit FrontEndFiles files;
constinit FrontEndProcess process;
constinit ProtocolReporter protocolReporter;

}  // namespace

void StartFrontEnd(int argc, char** argv, const char* program) {
  platform::InstallNativePlatform(argc, argv);
  real = platform::Current();
  if (ArgumentCount() == 1 && std::strcmp(Argument(0), "--version") == 0) {
    WriteStandardOutput(TextView::OfCString(program));
    WriteStandardOutput(" " CHECKER_VERSION "\n");
    real.process->Exit(0);
  }
}

int ArgumentCount() { return real.process->ArgumentCount(); }

const char* Argument(int index) { return real.process->Argument(index); }

const char* EnvironmentValue(const char* variable) {
  return platform::EnvironmentVariable(variable);
}

bool StandardInputOpen() { return platform::StandardInputOpen(); }

void RunFrontEnd(const char* input, const char* output, const char* answer,
                 ReportVerdict report) {
  process.Open(input, output, answer);
  protocolReporter.Use(report);
  InstallVerdictReporter(&protocolReporter);
  platform::Install({real.console, &files, &process});
  RunChecker();
}

void EndWithFailure(const Comment& comment, ReportVerdict report) {
  real.process->Exit(report(FailureVerdict(comment)));
  __builtin_unreachable();  // Exit never returns
}

void EndWithUsage(const Message& usage, ReportVerdict report) {
  EndWithFailure(Comment(usage), report);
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

void RemoveWrittenFile(const char* folder, const char* name) {
  platform::RemoveMessageFile(folder, name);
}

bool WriteResultFile(const char* path, TextView bytes) {
  return real.files->WriteResultFile(path, bytes.data, bytes.length);
}
