#ifndef TOOLS_SUBMISSION_GATE_SUBMISSION_SOURCES_H_
#define TOOLS_SUBMISSION_GATE_SUBMISSION_SOURCES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "framework/message.h"

// What a submissions folder holds, as problem packages lay it out: one
// folder per verdict the submission must get, each source in it a
// submission, its language told by its extension.

enum class [[nodiscard]] ExpectedOutcome : uint8_t {
  ExpectAccepted,       // accepted/
  ExpectWrongAnswer,    // wrong_answer/
  ExpectTimeLimit,      // time_limit_exceeded/
  ExpectRunTimeError,   // run_time_error/
};
using enum ExpectedOutcome;
inline constexpr int kExpectedOutcomeCount = 4;

const char* OutcomeFolder(ExpectedOutcome outcome);

// A command as words, each standing for one argument: split on blanks,
// never read by a shell. A word may hold {source}, {program} or
// {submissions}, replaced by a path that stays one argument whatever it
// holds.
using CommandTemplate = std::vector<std::string>;

// Blanks split it; no quoting, since no shell reads it.
CommandTemplate SplitCommand(const std::string& text);
// The words joined by blanks, to be shown.
std::string JoinedCommand(const std::vector<std::string>& words);

struct Placeholders {
  std::string source;       // the submission's copy in its build folder
  std::string program;      // what a build makes, in the same folder
  std::string submissions;  // the submissions folder, for a shared header
};
std::vector<std::string> Filled(const CommandTemplate& command,
                                const Placeholders& values);

// How a language is built and run. An empty build runs the source itself.
struct LanguageCommands {
  std::vector<std::string> extensions;  // "cc", without the dot
  CommandTemplate build;
  CommandTemplate run;
};

// C, C++ and Python as judging systems build them, and a language given
// as "EXT=RUN COMMAND" for any other.
struct GateLanguages {
  LanguageCommands c;
  LanguageCommands cxx;
  LanguageCommands python;
  std::vector<LanguageCommands> others;

  // The language of the file name's extension, or null.
  const LanguageCommands* For(const std::string& fileName) const;
};
GateLanguages DefaultLanguages();

// "rb=ruby {source}": false when it is not of that form.
bool ParseLanguage(const std::string& text, LanguageCommands* language);

struct Submission {
  std::string name;    // "wrong_answer/greedy.cc", as the table shows it
  std::string source;  // the file itself, only ever read
  ExpectedOutcome expected = ExpectAccepted;
  const LanguageCommands* language = nullptr;
};

struct SubmissionsFound {
  std::vector<Submission> submissions;  // by folder, then by name
  std::vector<std::string> skipped;     // "name: why", UTF-8
  std::string error;                    // the folder could not be read
};

// Messages in the language.
SubmissionsFound FindSubmissions(const std::string& folder,
                                 const GateLanguages& languages, Language language);

#endif  // TOOLS_SUBMISSION_GATE_SUBMISSION_SOURCES_H_
