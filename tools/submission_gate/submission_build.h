#ifndef TOOLS_SUBMISSION_GATE_SUBMISSION_BUILD_H_
#define TOOLS_SUBMISSION_GATE_SUBMISSION_BUILD_H_

#include <cstdint>
#include <string>
#include <vector>

#include "framework/message.h"
#include "tools/submission_gate/submission_sources.h"

// A submission made ready to run: its source copied into a folder of the
// gate's own and built there, so that nothing is ever written beside the
// submissions, and its command made, as words, never through a shell.

struct BuiltSubmission {
  bool built = false;
  std::vector<std::string> buildCommand;  // empty when nothing is built
  std::vector<std::string> runCommand;
  int64_t buildMilliseconds = 0;  // wall time
  std::string failure;            // why it is not built, UTF-8
  // What a failed build wrote to standard error, UTF-8 lines ready to
  // show, a note last where it was cut.
  std::vector<std::string> messages;
};

// folder is new and empty; submissionsFolder is the one the submission was
// found in, for {submissions}.
BuiltSubmission BuildSubmission(const Submission& submission, const std::string& folder,
                                const std::string& submissionsFolder, Language language);

// The size past which a source is refused unread: more than any judging
// system takes.
inline constexpr size_t kMostSourceBytes = size_t{1} << 20;

// How much of a failed build's messages is shown: the first errors are
// the ones that tell.
inline constexpr int64_t kMostBuildMessageBytes = int64_t{64} << 10;

#endif  // TOOLS_SUBMISSION_GATE_SUBMISSION_BUILD_H_
