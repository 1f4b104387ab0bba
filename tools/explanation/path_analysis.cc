#include "tools/explanation/path_analysis.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "die_path/cells.h"
#include "die_path/check_die_path.h"
#include "die_path/die_tables.h"
#include "die_path/jury_notes.h"
#include "die_path/verdict_messages.h"
#include "framework/messages.h"
#include "framework/reading_rules.h"
#include "platform/cp866.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kAnswer = 2;

// Reads one of the two lengths; false when the check ends there.
bool ReadLength(TokenCursor& cursor, int32_t* value, PathAnalysis* analysis) {
  TextView token;
  cursor.SkipBlanks();
  analysis->place = cursor.place();
  analysis->numberFault = ReadNumber(cursor, value, &token);
  if (analysis->numberFault == NumberOk) return true;
  analysis->token.assign(token.data, token.length);
  return false;
}

bool IsCellToken(TextView token) {
  return token.length == 2 && IsCell(LetterIndex(token.data[0]), DigitIndex(token.data[1]));
}

void ReadPath(TokenCursor& cursor, PathAnalysis* analysis) {
  for (;;) {
    cursor.SkipBlanks();
    if (cursor.AtEnd()) return;
    analysis->place = cursor.place();
    // Counted before the token is read, as the check counts.
    if (analysis->cells.size() == static_cast<size_t>(kMaxPathCells)) {
      analysis->finding = FindingTooManyCells;
      TextView past = cursor.TakeToken();
      analysis->stoppedAtCell = IsCellToken(past);
      if (analysis->stoppedAtCell)
        analysis->stopCell = BoardCell{LetterIndex(past.data[0]), DigitIndex(past.data[1])};
      return;
    }
    TextView token = cursor.TakeToken();
    if (token.length > kWordCapacity || !IsCellToken(token)) {
      analysis->finding =
          token.length > kWordCapacity ? FindingCellTooLong : FindingNotACell;
      analysis->token.assign(token.data, std::min(token.length, kWordCapacity));
      return;
    }
    analysis->cells.push_back(
        BoardCell{LetterIndex(token.data[0]), DigitIndex(token.data[1])});
  }
}

int32_t DirectionBetween(BoardCell from, BoardCell to) {
  for (int32_t d = 1; d <= kDirectionCount; ++d)
    if (to.letter - from.letter == letterStep[d] && to.digit - from.digit == digitStep[d])
      return d;
  return 0;
}

CellVisit VisitOf(const DieCase& test, BoardCell cell, int32_t orientation, int64_t before) {
  CellVisit visit;
  visit.cell = cell;
  visit.orientation = orientation;
  visit.face = dieTables.ScoredFace(orientation);
  visit.scored = test.faceNumbers[visit.face - 1];
  visit.total = before + visit.scored;
  return visit;
}

void Replay(PathAnalysis* analysis) {
  const DieCase& test = analysis->test;
  int32_t orientation = kStartOrientation;
  analysis->visits.push_back(VisitOf(test, analysis->cells[0], orientation, 0));
  for (size_t k = 1; k < analysis->cells.size(); ++k) {
    int32_t direction = DirectionBetween(analysis->cells[k - 1], analysis->cells[k]);
    if (direction == 0) {
      analysis->finding = FindingIllegalStep;
      analysis->failingStep = static_cast<int32_t>(k);
      break;
    }
    orientation = dieTables.transitions[direction][orientation];
    analysis->visits.push_back(
        VisitOf(test, analysis->cells[k], orientation, analysis->visits.back().total));
  }
  analysis->realLength = analysis->visits.back().total;
}

// The path after a claim that ended the check: read and replayed as far as
// it is cells and legal steps, for the picture and the report only.
void ReadPastVerdict(TokenCursor& cursor, const std::string& input, PathAnalysis* analysis) {
  PathAnalysis past;
  ReadPath(cursor, &past);
  analysis->readPastVerdict = true;
  analysis->cells = std::move(past.cells);
  analysis->stoppedAtCell = past.stoppedAtCell;
  analysis->stopCell = past.stopCell;
  if (analysis->cells.size() < 2) return;
  analysis->inputReading = ReadCaseInput(TextView(input.data(), input.size()), &past.test);
  if (analysis->inputReading.outcome != InputOk) return;
  analysis->inputRead = true;
  analysis->test = past.test;
  past.cells = analysis->cells;
  Replay(&past);
  analysis->visits = std::move(past.visits);
  analysis->failingStep = past.failingStep;
  analysis->realLength = past.realLength;
  analysis->replayedWhole = past.finding == FindingAccepted;
}

bool IsControl(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// A file name, as the shell gave it; control characters would reach the
// terminal as they are.
std::string Quoted(const std::string& name) { return "«" + Shown(name) + "»"; }

// A token of a test file, as the checker shows it: its bytes are code page
// 866 characters, here in UTF-8, and a control byte is '?'.
std::string QuotedToken(const std::string& token) {
  std::string shown;
  for (char c : token) {
    char encoded[3] = {'?'};
    shown.append(encoded, IsControl(c) ? 1 : platform::Utf8FromCp866(c, encoded));
  }
  return "«" + shown + "»";
}

std::string At(const FilePlace& place, Language language) {
  return Say(language, "строка ", "line ") + std::to_string(place.line) +
         Say(language, ", позиция ", ", column ") + std::to_string(place.column);
}

std::string LengthFault(const PathAnalysis& analysis, const std::string& what,
                        Language language) {
  const std::string where = what + ", " + At(analysis.place, language) + ": ";
  switch (analysis.numberFault) {
    case NumberOk: break;
    case NumberMissing:
      return what + Say(language, ": файл кончился, числа нет",
                        ": the file ends, there is no number");
    case NumberTokenTooLong:
      return where + Say(language, "слово длиннее ", "a word longer than ") +
             std::to_string(kWordCapacity) + Say(language, " символов", " characters");
    case NumberNotAnInteger:
      return where + QuotedToken(analysis.token) +
             Say(language, " — не целое число", " is not an integer");
    case NumberOutOfRange:
      return where + QuotedToken(analysis.token) +
             Say(language, " вне пределов ", " is outside ") +
             std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest);
  }
  return what;
}

// A note of the check's own, in UTF-8.
std::string NoteLine(const JuryNote& note, Language language) {
  return Utf8Text(note.Text(language));
}

}  // namespace

PathAnalysis AnalysePath(const CheckFiles& files) {
  PathAnalysis analysis;
  // The test's own files first: without one the output is never judged.
  if (!files.contents[kInput].has_value()) {
    analysis.finding = FindingInputMissing;
    return analysis;
  }
  if (!files.contents[kAnswer].has_value()) {
    analysis.finding = FindingAnswerMissing;
    return analysis;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> outputFile(nullptr, &std::fclose);
  std::optional<TokenCursor> outputCursor;
  if (files.contents[kOutput].has_value()) {
    const std::string& output = *files.contents[kOutput];
    outputCursor.emplace(TextView(output.data(), output.size()));
  } else if (files.outputOnDisk) {
    outputFile.reset(OpenOutputFile(files.names[kOutput]));
    if (outputFile != nullptr) outputCursor.emplace(outputFile.get());
  }
  if (!outputCursor.has_value()) {
    analysis.finding = FindingOutputMissing;
    return analysis;
  }
  const std::string& answer = *files.contents[kAnswer];
  const std::string& input = *files.contents[kInput];

  if (!ReadLength(*outputCursor, &analysis.claimed, &analysis)) {
    analysis.finding = FindingClaimUnreadable;
    return analysis;
  }
  TokenCursor answerCursor(TextView(answer.data(), answer.size()));
  if (!ReadLength(answerCursor, &analysis.jury, &analysis)) {
    analysis.finding = FindingAnswerUnreadable;
    return analysis;
  }
  if (analysis.claimed > analysis.jury) {
    analysis.finding = FindingClaimAboveJury;
    ReadPastVerdict(*outputCursor, input, &analysis);
    return analysis;
  }
  ReadPath(*outputCursor, &analysis);
  if (analysis.finding != FindingAccepted) return analysis;
  if (analysis.cells.size() < 2) {
    analysis.finding = FindingTooFewCells;
    return analysis;
  }
  analysis.inputReading = ReadCaseInput(TextView(input.data(), input.size()), &analysis.test);
  if (analysis.inputReading.outcome != InputOk) {
    analysis.finding = FindingInputUnreadable;
    return analysis;
  }
  analysis.inputRead = true;
  if (!(analysis.cells.front() == analysis.test.start) ||
      !(analysis.cells.back() == analysis.test.end)) {
    analysis.finding = FindingWrongEnds;
    return analysis;
  }
  Replay(&analysis);
  if (analysis.finding != FindingAccepted) return analysis;
  if (analysis.realLength != analysis.claimed)
    analysis.finding = FindingWrongSum;
  else if (analysis.realLength < analysis.jury)
    analysis.finding = FindingBelowJury;
  return analysis;
}

bool AgreesWith(const PathAnalysis& analysis, const CheckerVerdict& checked) {
  struct Expected {
    ResultCode code;
    const Message* comment;  // none: the stream's own message, not the check's
  };
  Expected expected{ResultOk, nullptr};
  switch (analysis.finding) {
    case FindingAccepted: expected = {ResultOk, nullptr}; break;
    case FindingInputMissing:
    case FindingAnswerMissing: expected = {ResultFail, &messages::kMissingFile}; break;
    case FindingOutputMissing: expected = {ResultPresentationError, &messages::kMissingFile}; break;
    case FindingClaimUnreadable: expected = {ResultPresentationError, nullptr}; break;
    case FindingAnswerUnreadable: expected = {ResultFail, nullptr}; break;
    case FindingClaimAboveJury: expected = {ResultWrongAnswer, &messages::kClaimAboveJury}; break;
    case FindingTooManyCells: expected = {ResultWrongAnswer, &messages::kPathTooLong}; break;
    case FindingCellTooLong: expected = {ResultPresentationError, &messages::kWordTooLong}; break;
    case FindingNotACell: expected = {ResultPresentationError, &messages::kBadOutputFormat}; break;
    case FindingTooFewCells: expected = {ResultWrongAnswer, &messages::kPathTooShort}; break;
    case FindingInputUnreadable: expected = {ResultFail, nullptr}; break;
    case FindingWrongEnds: expected = {ResultWrongAnswer, &messages::kWrongEnds}; break;
    case FindingIllegalStep: expected = {ResultWrongAnswer, &messages::kIllegalStep}; break;
    case FindingWrongSum: expected = {ResultWrongAnswer, &messages::kSumIsNotTheLength}; break;
    case FindingBelowJury: expected = {ResultFail, &messages::kShorterThanJury}; break;
  }
  const Verdict& verdict = checked.verdict;
  if (verdict.code != expected.code) return false;
  return expected.comment == nullptr || verdict.comment.message == expected.comment;
}

std::vector<std::string> ExplainFinding(const PathAnalysis& analysis,
                                        const CheckFiles& files, Language language) {
  const std::string cells = std::to_string(analysis.cells.size());
  const std::string nextCell = std::to_string(analysis.cells.size() + 1);
  const std::string testBroken =
      Say(language, "неисправен тест, а не решение", "the test is broken, not the solution");
  const std::string answerBroken = Say(language, "неисправен ответ жюри, а не решение",
                                       "the jury's answer is broken, not the solution");
  switch (analysis.finding) {
    case FindingAccepted:
      return {Say(language, "путь из ", "a path of ") + cells +
              Say(language, " клеток, его длина ", " cells, its length ") +
              std::to_string(analysis.realLength) +
              Say(language, " равна заявленной и ответу жюри",
                  " equals the claimed one and the jury's answer")};
    case FindingInputMissing:
      return {Say(language, "входного файла ", "the input file ") +
                  Quoted(files.names[kInput]) +
                  Say(language, " нет, или его не прочесть", " is missing or unreadable"),
              testBroken};
    case FindingAnswerMissing:
      return {Say(language, "ответа жюри ", "the jury's answer ") +
                  Quoted(files.names[kAnswer]) +
                  Say(language, " нет, или его не прочесть", " is missing or unreadable"),
              answerBroken};
    case FindingOutputMissing:
      return {Say(language, "файла участника ", "the contestant's file ") +
              Quoted(files.names[kOutput]) +
              Say(language, " нет, или его не прочесть", " is missing or unreadable")};
    case FindingClaimUnreadable:
      return {LengthFault(analysis,
                          Say(language, "заявленная длина, первое число файла участника",
                              "the claimed length, the first number of the contestant's file"),
                          language)};
    case FindingAnswerUnreadable:
      return {LengthFault(analysis,
                          Say(language, "длина в ответе жюри ", "the length in the jury's answer ") +
                              Quoted(files.names[kAnswer]),
                          language),
              answerBroken};
    case FindingClaimAboveJury: {
      std::vector<std::string> lines = {
          NoteLine(ClaimAboveJuryNote(analysis.claimed, analysis.jury), language)};
      const std::string read = Say(language, "путь, прочитанный всё же (не судится): ",
                                   "the path, read all the same (not judged): ");
      if (analysis.replayedWhole)
        lines.push_back(read + cells + Say(language, " клеток, настоящая длина ",
                                           " cells, real length ") +
                        std::to_string(analysis.realLength));
      else if (analysis.failingStep > 0)
        lines.push_back(read + cells + Say(language, " клеток, шаг ", " cells, step ") +
                        std::to_string(analysis.failingStep) +
                        Say(language, " кубик так не ходит", " is a move the die cannot make"));
      return lines;
    }
    case FindingTooManyCells:
      return {Say(language, "в пути больше ", "the path has more than ") +
              std::to_string(kMaxPathCells) + Say(language, " клеток: клетка ", " cells: cell ") +
              std::to_string(kMaxPathCells + 1) + Say(language, " начинается: ", " begins at ") +
              At(analysis.place, language)};
    case FindingCellTooLong:
      return {Say(language, "клетка ", "cell ") + nextCell + ", " +
              At(analysis.place, language) +
              Say(language, ": слово длиннее ", ": a word longer than ") +
              std::to_string(kWordCapacity) + Say(language, " символов", " characters")};
    case FindingNotACell:
      return {Say(language, "клетка ", "cell ") + nextCell + ", " +
              At(analysis.place, language) + ": " + QuotedToken(analysis.token) +
              Say(language, " — не клетка: нужны буква a–z и цифра 1–9, ровно два символа",
                  " is not a cell: a letter a–z and a digit 1–9 are needed, exactly two "
                  "characters")};
    case FindingTooFewCells:
      return {analysis.cells.empty()
                  ? Say(language, "после длины нет ни одной клетки, а в пути их хотя бы 2",
                        "no cell follows the length, and a path has at least 2")
                  : Say(language, "в пути одна клетка, а их хотя бы 2",
                        "the path has one cell, and it needs at least 2")};
    case FindingInputUnreadable:
      return {Say(language, "входной файл ", "the input file ") + Quoted(files.names[kInput]) +
                  ": " + DescribeInputFault(analysis.inputReading),
              testBroken};
    case FindingWrongEnds: {
      std::vector<std::string> lines;
      if (!(analysis.cells.front() == analysis.test.start))
        lines.push_back(
            NoteLine(WrongStartNote(analysis.cells.front(), analysis.test.start), language));
      if (!(analysis.cells.back() == analysis.test.end))
        lines.push_back(
            NoteLine(WrongEndNote(analysis.cells.back(), analysis.test.end), language));
      return lines;
    }
    case FindingIllegalStep: {
      const size_t k = static_cast<size_t>(analysis.failingStep);
      return {NoteLine(
          IllegalStepNote(analysis.failingStep, analysis.cells[k - 1], analysis.cells[k]),
          language)};
    }
    case FindingWrongSum:
      return {NoteLine(WrongSumNote(analysis.realLength, analysis.claimed, analysis.jury),
                       language)};
    case FindingBelowJury:
      return {NoteLine(BelowJuryNote(analysis.realLength, analysis.jury), language),
              Say(language, "ошибся ответ жюри: он должен быть наименьшей длиной",
                  "the jury's answer is wrong: it must be the least length")};
  }
  return {};
}

std::vector<std::string> TraceLines(const PathAnalysis& analysis, Language language) {
  // Where each position of the die looks; 5 rests on the board and scores.
  struct Side {
    int32_t position;
    const char* russian;
    const char* english;
  };
  constexpr Side kSides[] = {{5, "на доске", "on the board"}, {3, "сверху", "on top"},
                             {2, "к северу", "north"},        {1, "к югу", "south"},
                             {4, "к востоку", "east"},        {6, "к западу", "west"}};
  std::vector<std::string> lines;
  for (size_t k = 0; k < analysis.visits.size(); ++k) {
    const CellVisit& visit = analysis.visits[k];
    std::string faces;
    for (const Side& side : kSides)
      faces += std::string(faces.empty() ? "" : ", ") +
               Say(language, side.russian, side.english) + " " +
               std::to_string(dieTables.orientations[visit.orientation].FaceAt(side.position));
    lines.push_back(std::to_string(k + 1) + " " + CellName(visit.cell) +
                    Say(language, ": грани ", ": faces ") + faces +
                    Say(language, " (ориентация ", " (orientation ") +
                    std::to_string(visit.orientation) +
                    Say(language, "); засчитана грань на доске, ",
                        "); the face on the board scores, ") +
                    std::to_string(visit.face) + " = " + std::to_string(visit.scored) +
                    Say(language, ", сумма ", ", sum ") + std::to_string(visit.total));
  }
  return lines;
}
