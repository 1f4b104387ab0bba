#ifndef TOOLS_EXPLANATION_CHECKER_IN_PROCESS_H_
#define TOOLS_EXPLANATION_CHECKER_IN_PROCESS_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "die_path/cells.h"
#include "framework/check_stream.h"
#include "framework/message.h"
#include "framework/verdict.h"
#include "tools/explanation/streamed_output.h"

// The checker's three files as a tool holds them: the names the checker is
// given, and the bytes of each, each file read once.
struct CheckFiles {
  static constexpr int kCount = 3;  // input, output, answer
  std::string names[kCount];
  // None: no such file, or the output streamed.
  std::optional<std::string> contents[kCount];
  // The output, read from where it is as the checker reads it, so that its
  // size costs no memory and a pipe is read once; shared by every run on it.
  std::shared_ptr<StreamedOutput> streamedOutput;

  // Where offset lies in file i, as far as its bytes are kept.
  bool PlaceOf(int i, int64_t offset, FilePlace* place) const;
  // File i's kept bytes from offset on, at most count of them.
  std::string BytesAt(int i, int64_t offset, size_t count) const;
};

// A token of a test file as the checker shows it: each byte the code page
// 866 character, in UTF-8, and a control byte '?'.
std::string ShownToken(TextView bytes);

// The checker's comment and note in UTF-8, made from the texts' originals;
// the values in them, tokens and names alike, shown as tokens.
std::string Utf8Comment(const Comment& comment, Language language);
std::string Utf8Note(const JuryNote& note, Language language);

// What the check told as it ran: the two lengths it read, the path's
// cells, the die on each cell it walked, and the file fault that ended it,
// if one did.
struct CheckObservations {
  struct Die {
    int32_t orientation = 0;
    int32_t face = 0;    // at the scored position
    int32_t scored = 0;  // its number
  };
  std::optional<int32_t> claimed;
  std::optional<int32_t> jury;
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
// once; they take turns. answerInstead, when given, is read in the answer's
// place.
CheckerVerdict RunCheckerOn(const CheckFiles& files,
                            const std::string* answerInstead = nullptr);

// Loads the input and the answer, read-only; the output is opened to be
// streamed.
// False, with *fault naming the file and saying why, when a test file is
// larger than any test.
bool LoadCheckFiles(const char* input, const char* output, const char* answer,
                    CheckFiles* files, std::string* fault);

// Three files held in memory, as the checker is told of them: input.txt,
// output.txt and answer.txt.
CheckFiles HeldCheckFiles(std::string input, std::string output, std::string answer);

#endif  // TOOLS_EXPLANATION_CHECKER_IN_PROCESS_H_
