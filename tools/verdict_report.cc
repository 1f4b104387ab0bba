#include "tools/verdict_report.h"

#include <cstdio>
#include <vector>

#include "die_path/cells.h"
#include "die_path/check_die_path.h"
#include "framework/char_set.h"
#include "tools/input_reader.h"

namespace {

// The first cell past the limit, the one whose reading ended the check:
// token 1000 after the length, found in the output as the checker's streams
// see it, a block at a time, however long its blanks.
bool CellPastTheLimit(const CheckFiles& files, BoardCell* cell) {
  const std::optional<std::string>& held = files.contents[1];
  std::FILE* disk = held.has_value() ? nullptr : OpenOutputFile(files.names[1]);
  if (!held.has_value() && disk == nullptr) return false;
  const int64_t wanted = kMaxPathCells + 1;  // tokens before it, the length included
  int64_t tokens = 0;
  bool inToken = false;
  std::string token;
  std::vector<char> block(held.has_value() ? 0 : 65536);
  bool first = true;
  bool ended = false;
  while (!ended) {
    const char* data = nullptr;
    size_t length = 0;
    if (held.has_value()) {
      if (!first) break;
      data = held->data();
      length = held->size();
    } else {
      length = std::fread(block.data(), 1, block.size(), disk);
      data = block.data();
      if (length == 0) break;
    }
    first = false;
    for (size_t i = 0; i < length && !ended; ++i) {
      const char c = data[i];
      if (c == EofMark) {
        ended = true;
      } else if (BlankChars.Contains(c)) {
        if (inToken) ended = ++tokens > wanted;
        inToken = false;
      } else {
        inToken = true;
        // One byte more than a cell is enough to see it is none.
        if (tokens == wanted && token.size() < 3) token += c;
      }
    }
  }
  if (disk != nullptr) std::fclose(disk);
  if (token.size() != 2 || !IsCell(LetterIndex(token[0]), DigitIndex(token[1]))) return false;
  *cell = BoardCell{LetterIndex(token[0]), DigitIndex(token[1])};
  return true;
}

}  // namespace

ExplainedVerdict ExplainVerdict(const CheckFiles& files, Language language) {
  const bool english = language == LanguageEnglish;
  ExplainedVerdict explained;
  explained.language = language;
  explained.verdict = RunCheckerOn(files);
  explained.analysis = AnalysePath(files);
  explained.report = explained.verdict.Line(language);
  if (AgreesWith(explained.analysis, explained.verdict))
    explained.reasons = ExplainFinding(explained.analysis, files, language);
  else
    // Never a second judgement: without agreement only the verdict stands.
    explained.reasons = {english ? "the analysis disagrees with the check; the check's "
                                   "verdict stands"
                                 : "разбор не совпал с проверкой; верен вердикт проверки"};
  if (files.contents[0].has_value()) {
    const std::string& input = *files.contents[0];
    explained.testRead =
        ReadCaseInput(TextView(input.data(), input.size()), &explained.test).outcome == InputOk;
  }
  if (explained.analysis.finding == FindingTooManyCells)
    explained.stoppedAtCell = CellPastTheLimit(files, &explained.stopCell);
  return explained;
}

const std::string& OneLineReason(const ExplainedVerdict& explained) {
  return explained.reasons.front();
}

std::string ExplanationText(const ExplainedVerdict& explained, bool trace) {
  const bool english = explained.language == LanguageEnglish;
  std::string text = (english ? "check: " : "проверка: ") + explained.report +
                     (english ? "\nexit status: " : "\nкод выхода: ") +
                     std::to_string(explained.verdict.exitStatus) + "\n";
  for (const std::string& line : explained.reasons)
    text += (english ? "why: " : "почему: ") + line + "\n";
  if (trace) {
    text += english ? "the die cell by cell: north is toward the greater digit, east toward "
                      "the greater letter; the face on the board scores\n"
                    : "кубик по клеткам: север — к большей цифре, восток — к большей букве; "
                      "засчитывается грань на доске\n";
    for (const std::string& line : TraceLines(explained.analysis, explained.language)) text += "  " + line + "\n";
  }
  return text;
}
