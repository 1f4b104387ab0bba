#ifndef TOOLS_CHECKER_IN_PROCESS_H_
#define TOOLS_CHECKER_IN_PROCESS_H_

#include <optional>
#include <string>

#include "framework/message.h"
#include "framework/verdict.h"

// The checker's three files as a tool holds them: the names the checker is
// given, and the bytes of each file that could be read.
struct CheckFiles {
  static constexpr int kCount = 3;  // input, output, answer
  std::string names[kCount];
  std::optional<std::string> contents[kCount];  // none: no such file
};

struct CheckerVerdict {
  int exitStatus = -1;  // as the checker ends without a result file
  Verdict verdict;

  // The verdict's text, and its comment when there is one, in UTF-8.
  std::string Line(Language language) const;
};

// The checker itself, run to its end inside this process on an in-memory
// platform: its verdict, not a second judgement.
CheckerVerdict RunCheckerOn(const CheckFiles& files);

// Loads what can be read of each named file, read-only.
CheckFiles LoadCheckFiles(const char* input, const char* output, const char* answer);

#endif  // TOOLS_CHECKER_IN_PROCESS_H_
