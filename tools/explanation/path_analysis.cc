#include "tools/explanation/path_analysis.h"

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

bool Is(const Comment& comment, const Message& message) { return comment.message == &message; }

// How the check's number reading ended; NumberOk for a fault of the
// machine, not of the token.
NumberReading NumberFaultOf(const Comment& comment) {
  if (Is(comment, messages::kUnexpectedEnd)) return NumberMissing;
  if (Is(comment, messages::kWordTooLong)) return NumberTokenTooLong;
  if (Is(comment, messages::kRejectedToken)) return NumberNotAnInteger;
  if (Is(comment, messages::kIntegerTooLarge)) return NumberOutOfRange;
  return NumberOk;
}

// The step of the check that gave the verdict, by what it said and saw.
Finding FindingOf(const CheckerVerdict& checked) {
  const CheckObservations& seen = checked.observed;
  const Comment& comment = checked.verdict.comment;
  if (Is(comment, messages::kMissingFile) || Is(comment, messages::kCannotOpenFile)) {
    switch (seen.faultRole) {
      case RoleInput: return FindingInputMissing;
      case RoleAnswer: return FindingAnswerMissing;
      case RoleOutput: return FindingOutputMissing;
    }
  }
  if (seen.faulted) {
    switch (seen.faultRole) {
      case RoleInput: return FindingInputUnreadable;
      case RoleAnswer:
        return NumberFaultOf(comment) != NumberOk ? FindingAnswerUnreadable : FindingCheckersOwn;
      case RoleOutput:
        if (!seen.claimed.has_value())
          return NumberFaultOf(comment) != NumberOk ? FindingClaimUnreadable : FindingCheckersOwn;
        if (Is(comment, messages::kPathTooLong)) return FindingTooManyCells;
        if (Is(comment, messages::kWordTooLong)) return FindingCellTooLong;
        if (Is(comment, messages::kBadOutputFormat)) return FindingNotACell;
        return FindingCheckersOwn;
    }
  }
  if (checked.verdict.code == ResultOk) return FindingAccepted;
  if (Is(comment, messages::kClaimAboveJury)) return FindingClaimAboveJury;
  if (Is(comment, messages::kPathTooShort)) return FindingTooFewCells;
  if (Is(comment, messages::kWrongEnds)) return FindingWrongEnds;
  if (Is(comment, messages::kIllegalStep)) return FindingIllegalStep;
  if (Is(comment, messages::kSumIsNotTheLength)) return FindingWrongSum;
  if (Is(comment, messages::kShorterThanJury)) return FindingBelowJury;
  return FindingCheckersOwn;
}

// The die on each cell the check walked, and the length so far.
void TakeWalk(const CheckObservations& seen, PathAnalysis* analysis) {
  analysis->cells = seen.cells;
  int64_t total = 0;
  for (size_t k = 0; k < seen.dice.size() && k < seen.cells.size(); ++k) {
    const CheckObservations::Die& die = seen.dice[k];
    total += die.scored;
    analysis->visits.push_back({seen.cells[k], die.orientation, die.face, die.scored, total});
  }
  analysis->realLength = total;
}

// The token the check stopped at, past the longest path, when it is a cell.
void TakeStopCell(const CheckFiles& files, int64_t offset, PathAnalysis* analysis) {
  const std::string token = files.BytesAt(kOutput, offset, 3);
  if (token.size() < 2 || (token.size() == 3 && token[2] != EofMark &&
                           !BlankChars.Contains(token[2])))
    return;
  const BoardCell cell{LetterIndex(token[0]), DigitIndex(token[1])};
  if (!OnBoard(cell)) return;
  analysis->stoppedAtCell = true;
  analysis->stopCell = cell;
}

// The path after a claim that ended the check: the check reads and walks it
// once more with the claim for the jury's length, for the picture and the
// report only.
void ReadPastVerdict(const CheckFiles& files, PathAnalysis* analysis) {
  const std::string claim = FormatAnswer(analysis->claimed);
  const CheckerVerdict past = RunCheckerOn(files, &claim);
  analysis->readPastVerdict = true;
  TakeWalk(past.observed, analysis);
  const Finding finding = FindingOf(past);
  if (finding == FindingTooManyCells) TakeStopCell(files, past.observed.faultOffset, analysis);
  const bool stepped = analysis->visits.size() == analysis->cells.size();
  if (!analysis->visits.empty() && !stepped)
    analysis->failingStep = static_cast<int32_t>(analysis->visits.size());
  analysis->replayedWhole = !analysis->visits.empty() && stepped;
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

PathAnalysis AnalysePath(const CheckFiles& files, const CheckerVerdict& checked) {
  const CheckObservations& seen = checked.observed;
  PathAnalysis analysis;
  analysis.finding = FindingOf(checked);
  analysis.checkComment = checked.verdict.comment;
  analysis.claimed = seen.claimed.value_or(0);
  analysis.jury = seen.jury.value_or(0);
  if (seen.faulted) {
    analysis.token = seen.faultToken;
    files.PlaceOf(seen.faultRole, seen.faultOffset, &analysis.place);
    analysis.numberFault = NumberFaultOf(checked.verdict.comment);
  }
  if (files.contents[kInput].has_value()) {
    const std::string& input = *files.contents[kInput];
    analysis.inputReading = ReadCaseInput(TextView(input.data(), input.size()), &analysis.test);
    analysis.inputRead = analysis.inputReading.outcome == InputOk;
  }
  // An input the check refused that reads well is a fault of the machine.
  if (analysis.finding == FindingInputUnreadable && analysis.inputRead)
    analysis.finding = FindingCheckersOwn;
  if (analysis.finding == FindingClaimAboveJury) {
    ReadPastVerdict(files, &analysis);
    return analysis;
  }
  analysis.cells = seen.cells;
  // The die's walk where it decided the verdict.
  if (analysis.finding == FindingAccepted || analysis.finding == FindingIllegalStep ||
      analysis.finding == FindingWrongSum || analysis.finding == FindingBelowJury)
    TakeWalk(seen, &analysis);
  if (analysis.finding == FindingTooManyCells) TakeStopCell(files, seen.faultOffset, &analysis);
  if (analysis.finding == FindingIllegalStep)
    analysis.failingStep = static_cast<int32_t>(analysis.visits.size());
  return analysis;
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
    case FindingCheckersOwn:
      return {Utf8Text(analysis.checkComment.Text(language))};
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
