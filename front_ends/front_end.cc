/*
 * Puts a judging system's main and the checker together. StartFrontEnd installs the native
 * platform and copies it into real, through which the calls for arguments, standard output, the
 * result file and the exit then go, so it has to come first. RunFrontEnd stores the protocol's
 * report function in the shared protocolReporter and passes that to the checker, while
 * EndWithFailure calls the report function itself and exits with the status it returns.
 */
#include "front_ends/front_end.h"

#include <cstring>

#include "checker_version.h"

#include "die_path/run_checker.h"
#include "framework/messages.h"
#include "framework/quit.h"
#include "platform/native_platform.h"
#include "platform/platform.h"
#include "platform/standard_streams.h"

namespace {

// Null until StartFrontEnd copies the installed platform; a call through it before that would
// follow a null pointer.
platform::Platform real = {nullptr, nullptr, nullptr};

// The protocol's reporter in place of the native console and result file.
class ProtocolReporter final : public VerdictReporter {
 public:
  void Use(ReportVerdict report) { report_ = report; }
  // Needs Use first: report_ starts as nullptr.
  int Report(const Verdict& verdict) override { return report_(verdict); }

 private:
  ReportVerdict report_ = nullptr;
};

constinit ProtocolReporter protocolReporter;

}  // namespace

void StartFrontEnd(int argc, char** argv, const char* program) {
  platform::InstallNativePlatform(argc, argv);
  real = platform::Current();
  // Reads the arguments through real, so it must follow the copy above. With a second argument
  // "--version" is an ordinary argument.
  if (ArgumentCount() == 1 && std::strcmp(Argument(0).text, "--version") == 0) {
    WriteStandardOutput(TextView::OfCString(program));
    WriteStandardOutput(" " CHECKER_VERSION "\n");
    real.process->Exit(0);
  }
}

int ArgumentCount() { return real.process->ArgumentCount(); }

platform::FileName Argument(int index) {
  return real.process->ArgumentName(index);
}

const char* EnvironmentValue(const char* variable) {
  return platform::EnvironmentVariable(variable);
}

bool StandardInputOpen() { return platform::StandardInputOpen(); }

void RunFrontEnd(const TestFiles& files, ReportVerdict report) {
  protocolReporter.Use(report);
  RunCheckerOn(files, protocolReporter);
}

void EndWithFailure(const Comment& comment, ReportVerdict report) {
  real.process->Exit(report(FailureVerdict(comment)));
  __builtin_unreachable();  // Exit never returns
}

void EndWithUsage(const Message& usage, ReportVerdict report) {
  // The message alone makes the comment; report turns it into the protocol's failure status.
  EndWithFailure(Comment(usage), report);
}

void WriteStandardOutput(TextView bytes) {
  real.console->Write(bytes.data, bytes.length);
}

void WriteStandardError(TextView bytes) {
  platform::WriteStandardError(bytes.data, bytes.length);
}

bool WriteNewFile(const platform::FileName& folder, const char* name,
                  TextView bytes) {
  return platform::WriteMessageFile(folder, name, bytes.data, bytes.length);
}

void RemoveWrittenFile(const platform::FileName& folder, const char* name) {
  platform::RemoveMessageFile(folder, name);
}

bool WriteResultFile(const platform::FileName& path, TextView bytes) {
  return real.files->WriteResultFile(path, bytes.data, bytes.length);
}
