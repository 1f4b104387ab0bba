// diepath-explain [--trace] [--svg FILE] INPUT OUTPUT ANSWER
// The checker's verdict on a contestant's output, run in this process, and
// then why, for the jury and for an appeal. The exit status is the
// checker's.

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/statuses.h"
#include "tools/jury_kit/closed_pipes.h"
#include "tools/jury_kit/command_line.h"
#include "tools/jury_kit/file_identity.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/explanation/path_picture.h"
#include "tools/jury_kit/tool_file.h"
#include "tools/explanation/verdict_report.h"
#include "tools/jury_kit/user_language.h"
#include "tools/jury_kit/tool_texts.h"
#include "util/whole_file.h"

namespace {

// A wrong command line ends as the checker's own does: 2 would read as a
// presentation error.
constexpr int kStatusWrongCommandLine = StatusesOf(ClassFailure).check;
constexpr int kStatusTestFileTooLarge = StatusesOf(ClassFailure).check;
// A report or a picture that could not be written: never a verdict.
constexpr int kStatusToolFailed = StatusesOf(ClassFailure).check;

const ToolSyntax kSyntax = {
    "diepath-explain", texts::kExplainArguments,
    texts::kExplainPurpose,
    3, 3};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

int main(int argc, char** argv) {
  SurviveClosedPipes();
  bool trace = false;
  const char* pictureName = nullptr;
  const ToolOption options[] = {
      {.name = "--trace", .valueName = nullptr,
       .help = texts::kExplainTraceHelp, .given = &trace},
      {.name = "--svg", .valueName = "FILE",
       .help = texts::kExplainPictureHelp, .text = &pictureName},
  };
  ParsedCommandLine parsed = ParseCommandLine(kSyntax, options, argc, argv);
  int status = 0;
  if (!ProceedWith(kSyntax, parsed, &status))
    return status == kStatusUsage ? kStatusWrongCommandLine : status;
  if (pictureName != nullptr) {
    for (const char* name : parsed.arguments) {
      if (SameFile(pictureName, name)) {
        Complain(kSyntax.tool, std::string("--svg ") + pictureName +
                                   Say(texts::kItIsOneOfThe));
        return kStatusWrongCommandLine;
      }
    }
  }

  CheckFiles files;
  std::string fault;
  if (!LoadCheckFiles(parsed.arguments[0], parsed.arguments[1], parsed.arguments[2], &files,
                      &fault)) {
    // The jury's fault, as the checker would say; 5 like its failures.
    Complain(kSyntax.tool, fault);
    return kStatusTestFileTooLarge;
  }
  const ExplainedVerdict explained = ExplainVerdict(files, UserLanguage());
  Print(ExplanationText(explained, trace));
  std::fflush(stdout);

  // A report or a picture that could not be written is a failure of the
  // tool, never the checker's verdict.
  bool printed = std::ferror(stdout) == 0;
  if (!printed)
    Complain(kSyntax.tool, Say(texts::kCouldNotPrintTheAnalysis));
  ToolFiles testFiles;
  for (const char* name : parsed.arguments) testFiles.AddNamed(name);
  if (pictureName != nullptr &&
      !WriteToolFile(kSyntax.tool, pictureName, PathPicture(explained), testFiles))
    return kStatusToolFailed;
  return printed ? explained.verdict.exitStatus : kStatusToolFailed;
}
