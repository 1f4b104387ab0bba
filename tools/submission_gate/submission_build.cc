/*
 * Copies a submission's source into the given folder, fills in its run command and, where the
 * language has a build command, runs that under limits of its own. BuildSubmission returns at the
 * first step that fails, with the reason in failure and built still false, so a caller looks at
 * built first. The run command is made before the build and is there even when the build fails.
 */
#include "tools/submission_gate/submission_build.h"

#include <filesystem>
#include <system_error>

#include "tools/solution_runs/solution_process.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_file.h"
#include "tools/jury_kit/tool_texts.h"
#include "util/whole_file.h"

namespace {

// A compiler is no contestant: room enough for any of them, and a bound on
// one that hangs.
SolutionLimits BuildLimits() {
  // Two minutes of CPU time, four of wall time, 4 GiB of memory and 1 MiB of standard output. The
  // memory is shifted as int64_t because 4 GiB does not fit a 32-bit int.
  SolutionLimits limits;
  limits.cpuMilliseconds = 120000;
  limits.wallMilliseconds = 240000;
  limits.memoryBytes = int64_t{4} << 30;
  limits.outputBytes = int64_t{1} << 20;
  return limits;
}

std::string WithoutExtension(const std::string& fileName) {
  // The last dot counts: a.b.cpp gives a.b. A dot at the start begins no extension, since cutting
  // there would leave an empty name.
  const size_t dot = fileName.rfind('.');
  return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// The compiler's standard error as lines to show: bytes that are no UTF-8
// and control characters become '?', a tab a blank.
std::vector<std::string> BuildMessages(const SolutionRun& run, Language language) {
  std::vector<std::string> lines;
  std::string line;
  const auto flush = [&] {
    // Control characters other than newline and tab pass through the loop below and are left to
    // Shown.
    lines.push_back(Shown(line));
    line.clear();
  };
  for (size_t i = 0; i < run.error.size();) {
    const size_t length = Utf8CharacterLength(run.error, i);
    const char byte = run.error[i];
    if (byte == '\n') {
      flush();
    } else if (byte == '\t') {
      line += ' ';
    } else if (length == 0) {
      line += '?';
    } else {
      line.append(run.error, i, length);
    }
    // A length of 0 marks a byte that begins no valid character; it is stepped over singly, or the
    // loop would not move on.
    i += length == 0 ? 1 : length;
  }
  // Keeps a last line without a newline, and adds no blank line after one that has it: "a\nb"
  // gives two lines, "a\n" one.
  if (!line.empty()) flush();
  if (run.errorCut)
    lines.push_back(Say(language, texts::kTheMessagesAreCutOver));
  return lines;
}

}  // namespace

BuiltSubmission BuildSubmission(const Submission& submission, const std::string& folder,
                                const std::string& submissionsFolder, Language language) {
  BuiltSubmission built;
  const std::filesystem::path source(submission.source);
  const std::string fileName = source.filename().string();
  std::string contents;
  // The copy is written from these bytes, so what is built is what was measured here, even if the
  // submission changes meanwhile.
  switch (ReadFileUpTo(submission.source.c_str(), kMostSourceBytes, &contents)) {
    case BoundedReadWhole: break;
    case BoundedReadTooLarge:
      built.failure = Say(language, texts::kTheSourceIsOver1);
      return built;
    case BoundedReadFailed:
      built.failure = Say(language, texts::kTheSourceCannotBeRead);
      return built;
  }
  Placeholders values;
  values.source = folder + "/" + fileName;
  values.program = folder + "/" + WithoutExtension(fileName);
  std::error_code ignored;
  values.submissions = std::filesystem::absolute(submissionsFolder, ignored).string();
  // The copy is the gate's own; the submission itself is only read.
  ToolFiles keep;
  keep.AddNamed(submission.source.c_str());
  const bool copied = WriteToolFile("diepath-judge submissions", values.source, contents, keep);
  if (!copied) {
    built.failure = Say(language, texts::kTheSourceCannotBeCopied);
    return built;
  }
  built.runCommand = Filled(submission.language->run, values);
  // A language without a build step is ready once its source is copied; the build command and
  // messages stay empty.
  if (submission.language->build.empty()) {
    built.built = true;
    return built;
  }
  built.buildCommand = Filled(submission.language->build, values);
  SolutionRequest request;
  request.command = built.buildCommand;
  // A compiler that reads its standard input meets the end of file at once instead of waiting.
  request.inputFile = "/dev/null";
  request.workingDirectory = folder;
  request.limits = BuildLimits();
  request.errorBytes = kMostBuildMessageBytes;
  const SolutionRun run = RunSolution(request);
  built.buildMilliseconds = run.wallMilliseconds;
  // Taken before the end is looked at, so that each failure below returns with them.
  built.messages = BuildMessages(run, language);
  switch (run.end) {
    case SolutionExited:
      if (run.exitStatus == 0) break;
      built.failure = Say(language, texts::kTheBuildExitedWithStatus) +
                      std::to_string(run.exitStatus);
      return built;
    case SolutionNotStarted:
      built.failure = Say(language, texts::kTheBuildDidNotStart) +
                      run.startFailure;
      return built;
    // A signal or any of the four limits.
    default:
      built.failure = Say(language, texts::kTheBuildWasStoppedA);
      return built;
  }
  // Only a good build comes here, and its warnings are dropped.
  built.messages.clear();
  built.built = true;
  return built;
}
