/*
 * Reads a case folder into a CaseFolder, with the setup file already parsed into steps and
 * settings. LoadCase sorts the directory entries by name, checks the required expectations and
 * then reads the files; ReadSetup turns each line of setup into words and lets a SetupLine apply
 * them. Nothing is created or run here: file steps are only recorded, in the order written, for
 * PrepareScratch to carry out. Format errors end in CaseBroken, and those found by a SetupLine
 * carry its line number.
 */
#include "case_folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "util/whole_file.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExpectationPrefix = "expected_";
constexpr int kMostParallelRuns = 256;

std::string ReadCaseFile(const fs::path& folder, const char* name) {
  std::string path = (folder / name).string();
  std::string bytes;
  if (!ReadWholeFile(path.c_str(), &bytes))
    throw CaseBroken("cannot read " + path + ": " + std::strerror(errno));
  return bytes;
}

// Without their newlines; a final newline ends the last line rather than
// starting an empty one.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Runs of spaces and tabs separate words and there is no quoting, so a word cannot contain a
// blank. A blank line gives no words at all.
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

// Succeeds only if the number fills the whole text. from_chars skips no blanks and takes no plus
// sign, refuses a minus for unsigned types and reports a value too large for Number, so all of
// these come back as nullopt.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Trailing newlines and spaces are dropped first, because ParseNumber would refuse them: "2\n"
// gives 2. The type int lets a negative number through, so both bounds are checked here.
int ParseStatus(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  std::optional<int> status = ParseNumber<int>(text, 10);
  if (!status || *status < 0 || *status > 255)
    throw CaseBroken("expected_status must hold one decimal number 0..255, not \"" +
                     std::string(text) + "\"");
  return *status;
}

FileStep Step(StepKind kind, const std::string& path) {
  FileStep step;
  step.kind = kind;
  step.path = path;
  return step;
}

// One line of `setup`, read into the case.
class SetupLine {
 public:
  // The words must not be empty, as ReadInto looks at the first one; ReadSetup skips lines that
  // have none.
  SetupLine(int number, std::vector<std::string> words)
      : number_(number), words_(std::move(words)) {}

  // Each directive checks its word count before it touches any further word. File steps and slow
  // FIFOs add up over the lines, while a repeated limit, close or parallel replaces the earlier
  // value. Only the console may not be given twice; since a SetupLine knows just its own line, the
  // caller keeps that flag.
  void ReadInto(CaseFolder& folder, bool& consoleGiven) const {
    const std::string& directive = words_[0];
    if (directive == "mode") {
      Expect(3, "mode <file> <octal>");
      // Read in base 8, so "644" becomes 420 and "8" is refused. The bound of 07777 leaves room
      // for the set-user-ID, set-group-ID and sticky bits above the permissions.
      auto mode = ParseNumber<unsigned>(words_[2], 8);
      if (!mode || *mode > 07777) Fail("bad octal mode " + words_[2]);
      FileStep step = Step(StepMode, words_[1]);
      step.mode = static_cast<mode_t>(*mode);
      folder.fileSteps.push_back(step);
    } else if (directive == "mkdir") {
      Expect(2, "mkdir <dir>");
      folder.fileSteps.push_back(Step(StepDirectory, words_[1]));
    } else if (directive == "fifo") {
      Expect(2, "fifo <name>");
      folder.fileSteps.push_back(Step(StepFifo, words_[1]));
    } else if (directive == "slow-fifo") {
      ReadSlowFifo(folder);
    } else if (directive == "generate") {
      folder.fileSteps.push_back(ReadGenerate());
    } else if (directive == "unprivileged") {
      Expect(1, "unprivileged");
      folder.unprivileged = true;
    } else if (directive == "posix-only") {
      Expect(1, "posix-only");
      folder.posixOnly = true;
    } else if (directive == "terminal" || directive == "console") {
      if (consoleGiven) Fail("the console is given twice");
      consoleGiven = true;
      folder.console = directive == "terminal" ? ReadTerminal() : ReadBrokenConsole();
    } else if (directive == "limit") {
      // The limits are optionals, so a limit of 0 is a limit that was given, not a missing one.
      Expect(3, "limit fsize <bytes> | limit nofile <descriptors> | limit stack <bytes>");
      if (words_[1] == "fsize") {
        folder.fileSizeLimit = Number<uint64_t>(words_[2], "a decimal count of bytes");
      } else if (words_[1] == "nofile") {
        folder.descriptorLimit = Number<uint64_t>(words_[2], "a count of descriptors");
      } else if (words_[1] == "stack") {
        folder.stackLimit = Number<uint64_t>(words_[2], "a decimal count of bytes");
      } else {
        Fail("unknown limit " + words_[1] + ": fsize, nofile or stack");
      }
    } else if (directive == "close") {
      Expect(2, "close <descriptor>");
      int descriptor = Number<int>(words_[1], "0, 1 or 2");
      // A word such as "-1" parses as an int, and -1 is also the field's value when no close line
      // is given, so the range has to be checked.
      if (descriptor < 0 || descriptor > 2) Fail("close takes 0, 1 or 2");
      folder.closedDescriptor = descriptor;
    } else if (directive == "parallel") {
      Expect(2, "parallel <runs>");
      int runs = Number<int>(words_[1], "a count of runs");
      if (runs < 1 || runs > kMostParallelRuns)
        Fail("parallel takes 1 to " + std::to_string(kMostParallelRuns) + " runs");
      folder.parallelRuns = runs;
    } else {
      Fail("unknown directive " + directive);
    }
  }

 private:
  FileStep ReadGenerate() const {
    const char* form = "generate <file> <size> <pattern> [after <prefix file>]";
    // Five words would be an "after" without its file, so only four or six are accepted.
    if (words_.size() != 4 && words_.size() != 6) Fail(std::string("expected ") + form);
    FileStep step = Step(StepGenerate, words_[1]);
    // The size counts the prefix as well. Whether the prefix fits is left to Generate, which reads
    // the prefix file.
    step.size = Number<uint64_t>(words_[2], "a decimal count of bytes");
    if (words_[3] == "blanks") {
      step.pattern = FillBlanks;
    } else if (words_[3] == "junk") {
      step.pattern = FillJunk;
    } else {
      Fail("unknown pattern " + words_[3] + ": blanks or junk");
    }
    if (words_.size() == 6) {
      if (words_[4] != "after") Fail(std::string("expected ") + form);
      step.prefixPath = words_[5];
    }
    return step;
  }

  // Adds two entries: a file step that makes the FIFO, in its place among the other steps, and the
  // record from which SlowFifoWriter later feeds it.
  void ReadSlowFifo(CaseFolder& folder) const {
    Expect(5, "slow-fifo <name> <source file> <bytes per chunk> <ms>");
    SlowFifo fifo;
    fifo.path = words_[1];
    fifo.sourcePath = words_[2];
    fifo.chunkBytes = Number<size_t>(words_[3], "a count of bytes");
    // With a chunk of zero bytes the writer would take nothing off what is left and go round
    // without sending a byte.
    if (fifo.chunkBytes == 0) Fail("a chunk holds at least one byte");
    fifo.pause = std::chrono::milliseconds(Number<uint32_t>(words_[4], "milliseconds"));
    folder.fileSteps.push_back(Step(StepFifo, fifo.path));
    folder.slowFifos.push_back(fifo);
  }

  ChildConsole ReadTerminal() const {
    Expect(1, "terminal");
    return ConsoleTerminal;
  }

  ChildConsole ReadBrokenConsole() const {
    Expect(2, "console closed-pipe|closed|full");
    if (words_[1] == "closed-pipe") return ConsoleClosedPipe;
    if (words_[1] == "closed") return ConsoleClosed;
    if (words_[1] == "full") return ConsoleFull;
    Fail("unknown console " + words_[1] + ": closed-pipe, closed or full");
  }

  // The type asked for sets the range: 4294967296 is refused as uint32_t but accepted as uint64_t.
  // The text in what goes into the message only.
  template <typename Value>
  Value Number(const std::string& text, const char* what) const {
    std::optional<Value> value = ParseNumber<Value>(text, 10);
    if (!value) Fail("bad number " + text + ": " + what);
    return *value;
  }

  void Expect(size_t count, const char* form) const {
    if (words_.size() != count) Fail(std::string("expected ") + form);
  }

  // Being noreturn lets ReadBrokenConsole end without a return value and Number read its optional
  // right after the check.
  [[noreturn]] void Fail(const std::string& message) const {
    throw CaseBroken("setup line " + std::to_string(number_) + ": " + message);
  }

  int number_;
  std::vector<std::string> words_;
};

void ReadSetup(std::string_view text, CaseFolder& folder) {
  bool consoleGiven = false;
  std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> words = SplitWords(lines[i]);
    // Only a first word that starts with # makes a comment. In "mkdir a # note" the last two words
    // count as words, and Expect refuses the line.
    if (words.empty() || words[0].starts_with('#')) continue;
    // Counted from 1 over all lines, skipped ones included, so the number in a message matches the
    // line in the file.
    SetupLine(static_cast<int>(i + 1), std::move(words)).ReadInto(folder, consoleGiven);
  }
  // One writer cannot feed many readers the same bytes.
  if (folder.parallelRuns > 1 && !folder.slowFifos.empty())
    throw CaseBroken("setup: parallel and slow-fifo exclude each other");
}

bool IsKnownExpectation(std::string_view name) {
  return name == "expected_stdout" || name == "expected_status" || name == "expected_result";
}

}  // namespace

// The first pass looks at names only, so a misspelt or missing expectation is reported before any
// content is read or parsed. Any name that is not args, setup or an expectation becomes a data
// name.
CaseFolder LoadCase(const fs::path& folder) {
  CaseFolder loaded;
  loaded.folder = folder;
  bool hasStdout = false, hasStatus = false, hasResult = false;
  bool hasArgs = false, hasSetup = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name == "args") {
      hasArgs = true;
    } else if (name == "setup") {
      hasSetup = true;
    } else if (name.starts_with(kExpectationPrefix)) {
      // A misspelt expectation would otherwise pass silently as a data file.
      if (!IsKnownExpectation(name)) throw CaseBroken("unknown expectation file " + name);
      hasStdout |= name == "expected_stdout";
      hasStatus |= name == "expected_status";
      hasResult |= name == "expected_result";
    } else {
      loaded.dataNames.push_back(name);
    }
  }
  if (!hasStdout || !hasStatus)
    throw CaseBroken("a case needs both expected_stdout and expected_status");
  // Directory iteration has no specified order; sorting makes the copying order the same on each
  // run.
  std::sort(loaded.dataNames.begin(), loaded.dataNames.end());

  if (hasArgs) loaded.arguments = SplitLines(ReadCaseFile(folder, "args"));
  if (hasSetup) ReadSetup(ReadCaseFile(folder, "setup"), loaded);
  loaded.expectedStdout = ReadCaseFile(folder, "expected_stdout");
  loaded.expectedStatus = ParseStatus(ReadCaseFile(folder, "expected_status"));
  if (hasResult) {
    // Counts the arguments read above, so this has to come after args. Three lines or no args file
    // at all are refused when expected_result is there.
    if (loaded.arguments.size() < 4)
      throw CaseBroken("expected_result is given but args names no result file");
    loaded.expectedResult = ReadCaseFile(folder, "expected_result");
  }
  return loaded;
}

}  // namespace e2e
