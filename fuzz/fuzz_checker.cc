// The fuzz target: the whole checker in process on the memory platform, and
// what must hold after every run, whatever the files hold.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "die_path/cells.h"
#include "framework/check_observer.h"
#include "framework/integer_syntax.h"
#include "framework/messages.h"
#include "framework/statuses.h"
#include "framework/text.h"
#include "framework/verdict.h"
#include "fuzz/fuzz_case.h"
#include "platform/terminal_colours.h"

namespace {

// The status that marks the checker's own failure. It is compared with exit statuses and with the
// number in a result file, where it must not appear.
constexpr int kFailureStatus = StatusesOf(ClassFailure).check;
constexpr int kInputFile = 0;
constexpr int kAnswerFile = 2;

// A function rather than assert, so a rule is tested with NDEBUG set too and a side effect in its
// argument, such as ++cells below, still happens. The abort is what makes the fuzzer keep the
// input.
void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_checker: broken: %s\n", what);
  std::abort();
}

std::string_view View(TextView text) { return {text.data, text.length}; }

// The verdict's text that a report with this exit status carries: the
// status is the code's byte.
std::string DescriptionOf(int status) {
  // Indexed by ClassOf, so the order here must follow the values of the verdict classes.
  static const Message* const kTexts[] = {
      &messages::kOk, &messages::kWrongAnswer, &messages::kPresentationError,
      &messages::kFailure, &messages::kPartial};
  Verdict verdict;
  // The byte is read back as signed, so 255 becomes code -1 and 1 stays 1. A negative number taken
  // from a result file passes through unchanged.
  verdict.code = static_cast<ResultCode>(static_cast<int8_t>(status));
  verdict.text = kTexts[ClassOf(verdict.code)];
  // Copied within the expression, so no view is left pointing at what Text returned.
  return std::string(View(verdict.Text(LanguageRussian)));
}

// Console lines are fixed strings: what does not fit is cut.
std::string CommentLine(std::string_view comment) {
  // The frame takes four characters, so with 255 to fill a comment of up to 251 keeps its whole
  // line break; one of 252 loses the '\n'.
  std::string line = " " + std::string(comment) + " \r\n";
  return line.substr(0, FixedString::kCapacity);
}

void ExpectEndedOnce(const platform::MemoryPlatform& machine, int status) {
  // RunFuzzCase gives -1 for a run that returned, so this comes before the range check, which
  // would name the wrong rule.
  Expect(status != -1, "the run returned instead of ending the process");
  Expect(machine.exitCount == 1, "the process ended exactly once");
  Expect(status >= 0 && status <= 255, "the exit status is a byte");
  Expect(status != 3 && status != 4, "3 and 4 never reach the exit status");
}

void ExpectConsoleReport(const platform::MemoryPlatform& machine, int status) {
  std::string_view console = machine.consoleText;
  std::string description = DescriptionOf(status);
  Expect(console.starts_with(description),
         "the console report starts with the exit status's verdict");
  // The check above has shown the description to be a prefix, so the offset is within the text.
  std::string_view commentLine = console.substr(description.size());
  Expect(commentLine.starts_with(" ") &&
             commentLine.size() <= FixedString::kCapacity,
         "one comment line of at most 255 characters follows the verdict");
  // A line of full length may have lost part of its ending, so only a shorter one must show the
  // line break.
  Expect(commentLine.ends_with(" \r\n") ||
             commentLine.size() == FixedString::kCapacity,
         "the console ends with a line break unless the comment was cut");
  Expect(std::string_view(machine.terminalText)
             .ends_with(platform::kDefaultForeground),
         "the terminal gets its own colour back");
}

struct ResultFileLines {
  int number = 0;
  std::string description;
  std::string comment;
};

// Takes key, then a value up to the first line break, then the break.
bool TakeLine(std::string_view* text, TextView key, std::string_view* value) {
  // On failure the key may already be gone from text; the caller gives up at once and does not try
  // another key.
  if (!text->starts_with(View(key))) return false;
  text->remove_prefix(key.length);
  size_t end = text->find("\r\n");
  if (end == std::string_view::npos) return false;
  *value = text->substr(0, end);
  text->remove_prefix(end + 2);
  return true;
}

// Exactly the three key lines; the comment is the rest of the file, so that
// a line break in it is caught below rather than read as a fourth line.
bool ParseResultFile(std::string_view text, ResultFileLines* lines) {
  std::string_view number;
  std::string_view description;
  if (!TakeLine(&text, messages::kResultNumberKey, &number)) return false;
  if (!TakeLine(&text, messages::kResultDescriptionKey, &description)) {
    return false;
  }
  // The final break is required here and removed below, so an empty value gives an empty comment.
  if (!text.starts_with(View(messages::kCheckCommentsKey)) ||
      !text.ends_with("\r\n")) {
    return false;
  }
  text.remove_prefix(messages::kCheckCommentsKey.length);
  text.remove_suffix(2);
  // Room for a sign and three digits, as in "-128", which also keeps std::stoi from overflowing.
  if (number.empty() || number.size() > 4) return false;
  for (size_t i = 0; i < number.size(); ++i) {
    // A '-' counts only as the first of several characters: "-1" passes, while "-" and "1-" are
    // refused.
    bool sign = i == 0 && number[i] == '-' && number.size() > 1;
    if (!sign && (number[i] < '0' || number[i] > '9')) return false;
  }
  lines->number = std::stoi(std::string(number));
  lines->description = std::string(description);
  lines->comment = std::string(text);
  return true;
}

void ExpectResultFileReport(const FuzzCase& fuzzCase,
                            const platform::MemoryPlatform& machine,
                            const std::string& named) {
  Expect(machine.consoleText.empty() && machine.terminalText.empty(),
         "a written result file leaves the console alone");
  auto written = machine.resultFiles.find(named);
  Expect(written != machine.resultFiles.end(),
         "a run that ends well with a result file named writes it");
  ResultFileLines lines;
  Expect(ParseResultFile(written->second, &lines),
         "the result file holds exactly the three key lines");
  Expect(lines.number != kFailureStatus, "a failure is never written");
  Expect(lines.description == DescriptionOf(lines.number),
         "the result file's description is its number's verdict");
  Expect(lines.comment.size() <= FixedString::kCapacity,
         "the result file's comment is at most 255 characters");
  // The cast matters where char is signed: letters of code page 866 from 0x80 up would otherwise
  // be negative and count as controls.
  Expect(std::none_of(lines.comment.begin(), lines.comment.end(),
                      [](char c) {
                        return static_cast<uint8_t>(c) < 32 || c == 127;
                      }),
         "no byte of the comment can forge a line or drive a terminal");

  // Without the result file the same run reports the same verdict.
  platform::MemoryPlatform consoleMachine;
  // Three arguments leave no name for a result file, so the verdict has to come out on the console
  // and in the exit status.
  int consoleStatus = RunFuzzCase(fuzzCase, 3, consoleMachine);
  ExpectEndedOnce(consoleMachine, consoleStatus);
  Expect(consoleStatus == lines.number,
         "the result file's number is the console run's exit status");
  Expect(consoleMachine.consoleText ==
             lines.description + CommentLine(lines.comment),
         "the console run reports the result file's description and comment");
}

// What an observed run is told, held to what the files hold.
class CheckingObserver final : public CheckObserver {
 public:
  // Holds a reference, so the case must outlive the observer. Construction installs it and
  // destruction removes it, so its scope must enclose the run it watches.
  explicit CheckingObserver(const FuzzCase& fuzzCase) : fuzzCase_(fuzzCase) {
    InstallCheckObserver(this);
  }
  ~CheckingObserver() { InstallCheckObserver(nullptr); }

  int32_t lengths = 0;
  int32_t cells = 0;
  int32_t dice = 0;
  int32_t faults = 0;

  void LengthRead(StreamRole role, int32_t length) override {
    ++lengths;
    Expect((lengths == 1 && role == RoleOutput) || (lengths == 2 && role == RoleAnswer),
           "the claimed length is told, then the jury's, each once");
    Expect(FitsInteger(length), "a length told is one the check reads");
  }
  void CellRead(int32_t index, int32_t letter, int32_t digit) override {
    Expect(lengths == 2, "a cell is told after both lengths");
    // Indexes start at 1: the first call raises cells from 0 to 1, and a gap or a repeat breaks
    // the match.
    Expect(index == ++cells, "the cells are told in order, each once");
    Expect(IsCell(letter, digit), "a cell told is a cell of the board");
  }
  void DieOn(int32_t index, int32_t orientation, int32_t face, int32_t) override {
    // The die may lag behind the cells read but not overtake them.
    Expect(index == ++dice && dice <= cells, "the die is told on each cell read, in order");
    Expect(orientation >= 1 && face >= 1 && face <= 6, "the die is told as it can lie");
  }
  void FaultFound(StreamRole role, int64_t offset, TextView token) override {
    Expect(++faults == 1, "one fault ends the run");
    // The role serves as the index of the file, so its values must follow the case's order: input,
    // output, answer.
    const std::string& bytes = fuzzCase_.fileBytes[role];
    // The sign is tested before the cast to unsigned. An empty token exactly at the end of the
    // file is allowed.
    Expect(offset >= 0 && static_cast<uint64_t>(offset) + token.length <= bytes.size(),
           "a fault is told inside its file");
    // The bound above also keeps compare from throwing on an offset past the end.
    Expect(bytes.compare(static_cast<size_t>(offset), token.length, View(token)) == 0,
           "the token told is the file's bytes at the offset told");
  }

 private:
  const FuzzCase& fuzzCase_;
};

// Observed, the same run ends the same way.
void ExpectObservedRunAlike(const FuzzCase& fuzzCase, const platform::MemoryPlatform& machine,
                            int status) {
  // A fresh machine, so the first run's records stay as they were for this comparison and for the
  // caller's later checks.
  platform::MemoryPlatform observedMachine;
  CheckingObserver observer(fuzzCase);
  int observedStatus = RunFuzzCase(fuzzCase, fuzzCase.argumentCount, observedMachine);
  Expect(observedStatus == status && observedMachine.consoleText == machine.consoleText &&
             observedMachine.resultFiles == machine.resultFiles,
         "an observer changes nothing of the run");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzCase fuzzCase = ReadFuzzCase(data, size);
  platform::MemoryPlatform machine;
  int status = RunFuzzCase(fuzzCase, fuzzCase.argumentCount, machine);
  ExpectEndedOnce(machine, status);
  ExpectObservedRunAlike(fuzzCase, machine, status);

  std::string named = NamedResultFile(fuzzCase, fuzzCase.argumentCount);
  Expect(machine.resultFiles.size() <= 1, "at most one result file");
  Expect(machine.resultFiles.empty() ||
             (!named.empty() && machine.resultFiles.count(named) == 1),
         "nothing is written but the result file named");
  // A missing file's name is exempt, since the result file may bear it without overwriting
  // anything that was read.
  for (int i = 0; i < FuzzCase::kFileCount; ++i) {
    Expect(fuzzCase.missing[i] ||
               machine.resultFiles.count(FuzzFileName(i)) == 0,
           "a file the checker reads never becomes the result file");
  }
  Expect(!(fuzzCase.missing[kInputFile] || fuzzCase.missing[kAnswerFile]) ||
             status == kFailureStatus,
         "a missing input or answer is the judge's fault, whatever the output");
  // Failures are exempt: such a run may end with files still open.
  if (status != kFailureStatus) {
    Expect(machine.openHandles == 0, "a run that ends well closes its files");
  }
  // A failure goes to the console even when a result file is named. This also covers a result file
  // that could not be written, since any other status must leave one behind.
  if (named.empty() || status == kFailureStatus) {
    Expect(machine.resultFiles.empty(), "a failure never writes the result file");
    ExpectConsoleReport(machine, status);
    return 0;
  }
  // The verdict is then only in the file: a wrong answer exits with 0 here, and its own status
  // shows when the run is repeated without the file.
  Expect(status == 0, "with a result file the exit status is 0");
  ExpectResultFileReport(fuzzCase, machine, named);
  return 0;
}
