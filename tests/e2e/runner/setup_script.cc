/*
 * Turns a case's setup text into a SetupScript, one directive per line. Each line is split into
 * words and handed with its number to a short-lived parser, which adds to the shared script or
 * throws CaseBroken naming that line. File steps keep their order in the text, while the other
 * directives set flags or collect values. Nothing touches the disk here.
 */
#include "setup_script.h"

#include <charconv>

#include "case_error.h"

namespace e2e {
namespace {

// Blanks only separate and there is no quoting, so a name in a setup cannot contain a space or
// tab. A line of blanks gives no words.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t position = 0;
  while (position < line.size()) {
    size_t start = line.find_first_not_of(" \t", position);
    if (start == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    words.emplace_back(line.substr(start, end - start));
    position = end;
  }
  return words;
}

// Accepts a number only if it uses up the whole text and fits the type: "0644" in base 8 gives
// 420, while "12k" or a value too large gives nullopt.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, int base) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<FillPattern> ParsePattern(const std::string& name) {
  if (name == "blanks") return FillPattern::kBlanks;
  if (name == "junk") return FillPattern::kJunk;
  if (name == "digits") return FillPattern::kDigits;
  return std::nullopt;
}

class LineParser {
 public:
  LineParser(int number, std::vector<std::string> words)
      : number_(number), words_(std::move(words)) {}

  // Needs at least one word, which ParseSetup ensures by skipping empty lines. Expect runs before
  // words_ is indexed any further.
  void ParseInto(SetupScript& script) const {
    const std::string& directive = words_[0];
    if (directive == "mode") {
      Expect(3, "mode <file> <octal>");
      auto mode = ParseNumber<unsigned>(words_[2], 8);
      // 07777 covers the permission bits plus setuid, setgid and sticky; the type is unsigned, so
      // a minus sign does not parse.
      if (!mode || *mode > 07777) Fail("bad octal mode " + words_[2]);
      script.file_steps.push_back(SetMode{words_[1], static_cast<mode_t>(*mode)});
    } else if (directive == "mkdir") {
      Expect(2, "mkdir <dir>");
      script.file_steps.push_back(MakeDirectory{words_[1]});
    } else if (directive == "fifo") {
      Expect(2, "fifo <name>");
      script.file_steps.push_back(MakeFifo{words_[1]});
    } else if (directive == "symlink") {
      Expect(3, "symlink <target> <name>");
      script.file_steps.push_back(MakeSymlink{words_[1], words_[2]});
    } else if (directive == "generate") {
      script.file_steps.push_back(ParseGenerate());
    } else if (directive == "env") {
      Expect(2, "env NAME=VALUE");
      size_t equals = words_[1].find('=');
      // "A=" is allowed and sets an empty value. The '=' is required because CheckerEnvironment
      // cuts the name there.
      if (equals == 0 || equals == std::string::npos) Fail("env wants NAME=VALUE");
      script.environment.push_back(words_[1]);
    } else if (directive == "unprivileged") {
      Expect(1, "unprivileged");
      script.unprivileged = true;
    } else if (directive == "terminal") {
      Expect(1, "terminal");
      script.terminal = true;
    } else if (directive == "console") {
      Expect(2, "console closed-pipe|closed|full");
      script.console = ParseBrokenConsole();
    } else {
      Fail("unknown directive " + directive);
    }
  }

 private:
  GenerateFile ParseGenerate() const {
    const char* form = "generate <file> <size> <pattern> [after <prefix file>]";
    // The directive itself counts, so the short form has four words and the one with "after" has
    // six; five is a half-written form.
    if (words_.size() != 4 && words_.size() != 6) Fail(std::string("expected ") + form);
    GenerateFile step;
    step.path = words_[1];
    auto size = ParseNumber<uint64_t>(words_[2], 10);
    if (!size) Fail("bad size " + words_[2] + ": a decimal count of bytes");
    step.size = *size;
    auto pattern = ParsePattern(words_[3]);
    if (!pattern) Fail("unknown pattern " + words_[3] + ": blanks, junk or digits");
    step.pattern = *pattern;
    if (words_.size() == 6) {
      if (words_[4] != "after") Fail(std::string("expected ") + form);
      step.prefix_path = words_[5];
    }
    return step;
  }

  ChildConsole ParseBrokenConsole() const {
    if (words_[1] == "closed-pipe") return ConsoleClosedPipe;
    if (words_[1] == "closed") return ConsoleClosed;
    if (words_[1] == "full") return ConsoleFull;
    Fail("unknown console " + words_[1] + ": closed-pipe, closed or full");
  }

  // The count includes the directive, so a flag such as `terminal` expects 1.
  void Expect(size_t count, const char* form) const {
    if (words_.size() != count) Fail(std::string("expected ") + form);
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw CaseBroken("setup line " + std::to_string(number_) + ": " + message);
  }

  int number_;
  std::vector<std::string> words_;
};

}  // namespace

SetupScript ParseSetup(std::string_view text) {
  SetupScript script;
  // Counts blank and comment lines too, so the number in a message is the line an editor shows.
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline; then the rest of the text is taken and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    std::vector<std::string> words = SplitWords(line);
    // A '#' starts a comment only at the first word. In "mkdir a # note" it is just another word,
    // and the count check refuses the line.
    if (words.empty() || words[0].starts_with('#')) continue;
    LineParser(number, std::move(words)).ParseInto(script);
  }
  // Checked after the last line, because the two directives may come in either order.
  if (script.terminal && script.console != ConsolePipe)
    throw CaseBroken("setup: terminal and console exclude each other");
  return script;
}

}  // namespace e2e
