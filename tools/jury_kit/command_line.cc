/*
 * Turns argv into plain arguments and option values, or into a message with an outcome, and then
 * acts on that outcome. ParseCommandLine goes through argv once, writes values through the
 * pointers in each ToolOption as it meets them, and returns at the first fault. ProceedWith then
 * lets the tool run, or prints the message and sets the exit status. A refused line may already
 * have written some options, so the outcome has to be looked at before their values.
 */
#include "tools/jury_kit/command_line.h"

#include <cstdio>
#include <cstring>

#include "checker_version.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

std::string Quoted(const char* text) { return std::string("«") + text + "»"; }

std::string RangeText(const ToolOption& option) {
  return Say(texts::kAnIntegerFrom) + std::to_string(option.lowest) +
         Say(texts::kTo) + std::to_string(option.highest) + Say(texts::kWasExpected);
}

// The option named by argument, which may carry "=value"; nullptr if none.
const ToolOption* FindOption(std::span<const ToolOption> options,
                             const char* argument, const char** inlineValue) {
  // The first '=' splits, so a value may hold more of them. "--seed=" gives an empty value, not a
  // missing one.
  const char* equals = std::strchr(argument, '=');
  size_t nameLength = equals != nullptr ? static_cast<size_t>(equals - argument)
                                        : std::strlen(argument);
  for (const ToolOption& option : options) {
    // Equal lengths are required first; otherwise "--see" would match "--seed" as a prefix.
    if (std::strlen(option.name) == nameLength &&
        std::strncmp(option.name, argument, nameLength) == 0) {
      *inlineValue = equals != nullptr ? equals + 1 : nullptr;
      return &option;
    }
  }
  return nullptr;
}

ParsedCommandLine Refused(std::string reason) {
  ParsedCommandLine parsed;
  parsed.outcome = ParseRefused;
  parsed.message = std::move(reason);
  return parsed;
}

}  // namespace

// Collects the digits as an unsigned magnitude and applies the sign last, so INT64_MIN can be
// read. *value is written only on success.
bool ParseOptionNumber(const char* text, int64_t lowest, int64_t highest,
                       int64_t* value) {
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (*text == '\0') return false;
  // The magnitude of INT64_MIN is the most that any value can need.
  constexpr uint64_t kMagnitudeLimit = uint64_t{1} << 63;
  uint64_t magnitude = 0;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
    uint64_t digit = static_cast<uint64_t>(*text - '0');
    // Tested before multiplying, so nothing overflows. At 922337203685477580 a digit 8 still fits,
    // making exactly 2^63, while a 9 lowers the bound to ...579 and is refused.
    if (magnitude > (kMagnitudeLimit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // 2^63 itself exists only as a negative number.
  if (!negative && magnitude == kMagnitudeLimit) return false;
  int64_t number = negative ? static_cast<int64_t>(0 - magnitude)
                            : static_cast<int64_t>(magnitude);
  if (number < lowest || number > highest) return false;
  *value = number;
  return true;
}

ParsedCommandLine ParseCommandLine(const ToolSyntax& syntax,
                                   std::span<const ToolOption> options,
                                   int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  std::vector<const ToolOption*> seen;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // A lone "-" and an empty string are plain arguments. A negative number as a plain argument
    // needs "--" before it, or it is looked up as an option.
    if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
      parsed.arguments.push_back(argument);
      continue;
    }
    if (std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
      continue;
    }
    // Returned at once, so faults further right and a wrong argument count do not matter; a fault
    // further left has already been refused.
    if (std::strcmp(argument, "--help") == 0) {
      parsed.outcome = ParseHelp;
      parsed.message = Usage(syntax, options);
      return parsed;
    }
    if (std::strcmp(argument, "--version") == 0) {
      parsed.outcome = ParseVersion;
      parsed.message = std::string(syntax.tool) + " " + CHECKER_VERSION + "\n";
      return parsed;
    }
    const char* value = nullptr;
    const ToolOption* option = FindOption(options, argument, &value);
    if (option == nullptr)
      return Refused(Say(texts::kUnknownOption) + Quoted(argument));
    // Compares table entries, not spellings, so "--seed 1" and "--seed=2" count as the same
    // option.
    for (const ToolOption* earlier : seen)
      if (earlier == option)
        return Refused(std::string(option->name) + Say(texts::kGivenTwice));
    seen.push_back(option);
    if (option->valueName == nullptr) {
      if (value != nullptr)
        return Refused(std::string(option->name) +
                       Say(texts::kTakesNoValue));
    } else if (value == nullptr) {
      if (i + 1 == argc)
        return Refused(std::string(Say(texts::kAfterOption)) + option->name +
                       Say(texts::kLacksItsValue) + option->valueName);
      // The next word is the value even if it starts with '-', which lets "--seed -3" work; the
      // increment keeps it from being read again.
      value = argv[++i];
    }
    if (option->given != nullptr) *option->given = true;
    // Stores a pointer into argv, not a copy.
    if (option->text != nullptr) *option->text = value;
    // value is null for a flag, so an option with a number target must also have a valueName.
    if (option->number != nullptr &&
        !ParseOptionNumber(value, option->lowest, option->highest,
                           option->number))
      return Refused(std::string(option->name) + " " + Quoted(value) + ": " +
                     RangeText(*option));
  }
  // Signed, to compare with the limits, where a negative mostArguments means none. With at most 2
  // allowed, arguments[2] is the first one too many, and the message names it.
  const int64_t count = static_cast<int64_t>(parsed.arguments.size());
  if (count < syntax.fewestArguments)
    return Refused(std::string(Say(texts::kTooFewArgumentsWanted)) +
                   Say(syntax.arguments));
  if (syntax.mostArguments >= 0 && count > syntax.mostArguments)
    return Refused(Say(texts::kAnArgumentTooMany) +
                   Quoted(parsed.arguments[static_cast<size_t>(syntax.mostArguments)]));
  return parsed;
}

std::string Usage(const ToolSyntax& syntax, std::span<const ToolOption> options) {
  std::string text = std::string(Say(texts::kUsage)) + syntax.tool +
                     Say(texts::kOptionsInUsage) + Say(syntax.arguments) +
                     "\n" + Say(syntax.purpose) + Say(texts::kOptionsHeading);
  // Pads the left part to 20 columns; a longer one still gets one space before its help.
  auto line = [&text](std::string left, const char* help) {
    // Names and value names are ASCII, so bytes are columns.
    left.resize(left.size() < 20 ? 20 : left.size() + 1, ' ');
    text += "  " + left + help + "\n";
  };
  for (const ToolOption& option : options)
    line(std::string(option.name) +
             (option.valueName != nullptr ? std::string(" ") + option.valueName
                                          : std::string()),
         Say(option.help));
  line("--help", Say(texts::kHelpHelp));
  line("--version", Say(texts::kVersionHelp));
  return text;
}

bool ProceedWith(const ToolSyntax& syntax, const ParsedCommandLine& parsed,
                 int* status) {
  switch (parsed.outcome) {
    case ParseRun:
      return true;
    case ParseHelp:
    case ParseVersion:
      // Output may sit in the buffer until the flush, so the flush decides the status: 1 if the
      // help could not be written.
      std::fwrite(parsed.message.data(), 1, parsed.message.size(), stdout);
      *status = std::fflush(stdout) == 0 ? 0 : 1;
      return false;
    case ParseRefused:
      Complain(syntax.tool, parsed.message);
      WriteErrorLine(std::string(Say(texts::kHelp)) + syntax.tool + " --help)");
      *status = kStatusUsage;
      return false;
  }
  return false;
}
