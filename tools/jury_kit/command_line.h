#ifndef TOOLS_JURY_KIT_COMMAND_LINE_H_
#define TOOLS_JURY_KIT_COMMAND_LINE_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/jury_kit/user_language.h"

// Every jury tool reads its command line this one way: options anywhere
// among the arguments, as "--name value" or "--name=value", "--" ends the
// options, "--help" prints the usage on standard output.

struct ToolOption {
  const char* name;       // "--seed"
  const char* valueName;  // "S"; nullptr for a flag
  ToolText help;          // one line
  // A number's range, both included; numbers are plain decimals.
  int64_t lowest = 0;
  int64_t highest = 0;
  // Where the value goes: a number, a text, or for a flag only *given.
  int64_t* number = nullptr;
  const char** text = nullptr;
  bool* given = nullptr;
};

struct ToolSyntax {
  const char* tool;       // "diepath-gen"
  ToolText arguments;     // "ВХОДНОЙ_ФАЙЛ ФАЙЛ_ОТВЕТА"
  ToolText purpose;       // what the tool does, a few lines
  int32_t fewestArguments;
  int32_t mostArguments;  // -1: no limit
};

enum class [[nodiscard]] ParseOutcome : uint8_t {
  ParseRun,
  ParseHelp,
  ParseVersion,
  ParseRefused,
};
using enum ParseOutcome;

struct ParsedCommandLine {
  ParseOutcome outcome = ParseRun;
  std::vector<const char*> arguments;
  // What to print for ParseHelp and ParseVersion; why the command line is
  // refused for ParseRefused.
  std::string message;
};

ParsedCommandLine ParseCommandLine(const ToolSyntax& syntax,
                                   std::span<const ToolOption> options,
                                   int argc, const char* const* argv);

std::string Usage(const ToolSyntax& syntax, std::span<const ToolOption> options);

// A command-line value: an optional sign and decimal digits, nothing else,
// within lowest..highest.
bool ParseOptionNumber(const char* text, int64_t lowest, int64_t highest,
                       int64_t* value);

// The exit status of a usage fault, for every tool.
inline constexpr int kStatusUsage = 2;

// Prints the help or the refusal; false when the tool must end now with
// *status.
bool ProceedWith(const ToolSyntax& syntax, const ParsedCommandLine& parsed,
                 int* status);

#endif  // TOOLS_JURY_KIT_COMMAND_LINE_H_
