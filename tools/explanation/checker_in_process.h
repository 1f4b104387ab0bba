#ifndef TOOLS_EXPLANATION_CHECKER_IN_PROCESS_H_
#define TOOLS_EXPLANATION_CHECKER_IN_PROCESS_H_

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "die_path/cells.h"
#include "framework/check_stream.h"

#include "framework/message.h"
#include "framework/verdict.h"

// The checker's three files as a tool holds them: the names the checker is
// given, and the bytes of each file that could be read.
struct CheckFiles {
  static constexpr int kCount = 3;  // input, output, answer
  std::string names[kCount];
  // None: no such file, or the output on disk.
  std::optional<std::string> contents[kCount];
  // The output is read from its file a block at a time, as the checker
  // reads it, so that its size costs no memory; each reader opens it anew.
  bool outputOnDisk = false;
  // An output that cannot be read twice (a pipe, a device) is read once:
  // its first bytes are in contents, held for both readers, and the checker
  // alone reads on from here.
  std::shared_ptr<std::FILE> outputRest;
};

// The output on disk, opened read-only; nullptr when there is none that can
// be read (no such file, a folder).
std::FILE* OpenOutputFile(const std::string& name);

// A text of the checker's own, in code page 866, in UTF-8.
std::string Utf8Text(const FixedString& text);

// What the check told as it ran: the path's cells, the die on each cell it
// walked, and the file fault that ended it, if one did.
struct CheckObservations {
  struct Die {
    int32_t orientation = 0;
    int32_t face = 0;    // at the scored position
    int32_t scored = 0;  // its number
  };
  std::vector<BoardCell> cells;
  std::vector<Die> dice;
  bool faulted = false;
  StreamRole faultRole = RoleInput;
  int64_t faultOffset = 0;
  std::string faultToken;
};

struct CheckerVerdict {
  int exitStatus = -1;  // as the checker ends without a result file
  Verdict verdict;
  CheckObservations observed;

  // The verdict's text, and its comment when there is one, in UTF-8.
  std::string Line(Language language) const;
};

// The checker itself, run to its end inside this process on an in-memory
// platform: its verdict, not a second judgement. Threads may call it at
// once; they take turns.
CheckerVerdict RunCheckerOn(const CheckFiles& files);

// Loads the input and the answer, read-only; a regular output stays on
// disk, and of any other only its first MiB is held.
// False, with *fault naming the file and saying why, when a test file is
// larger than any test.
bool LoadCheckFiles(const char* input, const char* output, const char* answer,
                    CheckFiles* files, std::string* fault);

// Three files held in memory, as the checker is told of them: input.txt,
// output.txt and answer.txt.
CheckFiles HeldCheckFiles(std::string input, std::string output, std::string answer);

#endif  // TOOLS_EXPLANATION_CHECKER_IN_PROCESS_H_
