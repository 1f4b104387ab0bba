/*
 * Repeats the judging of a participant's path and keeps the evidence, so that the verdict can be
 * explained in Russian. AnalysePath makes its checks in a fixed order and returns at the first
 * that fails, leaving in PathAnalysis the finding with the place, token, cells or visits gathered
 * so far. The other public functions read that record: AgreesWith compares it with the checker's
 * verdict, ExplainFinding words it, and TraceLines prints the die on the visited cells. Which
 * fields hold meaning depends on the finding.
 */
#include "tools/path_analysis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "die_path/cells.h"
#include "die_path/check_die_path.h"
#include "die_path/die_tables.h"
#include "die_path/verdict_messages.h"
#include "framework/messages.h"
#include "framework/reading_rules.h"
#include "platform/cp866.h"
#include "tools/case_files.h"

namespace {

// Positions in both files.names and files.contents; an index must mean the same file in each.
constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kAnswer = 2;

// Reads one of the two lengths; false when the check ends there.
bool ReadLength(TokenCursor& cursor, int32_t* value, PathAnalysis* analysis) {
  TextView token;
  cursor.SkipBlanks();
  // Taken before the read, so that it marks where the number starts.
  analysis->place = cursor.place();
  analysis->numberFault = ReadNumber(cursor, value, &token);
  if (analysis->numberFault == NumberOk) return true;
  // Copied, since the message is built after AnalysePath has returned and its cursors are gone.
  analysis->token.assign(token.data, token.length);
  return false;
}

// The length is tested first, so a one-character token never has its second byte read; a10 fails
// on length alone.
bool IsCellToken(TextView token) {
  return token.length == 2 && IsCell(LetterIndex(token.data[0]), DigitIndex(token.data[1]));
}

// Appends cells until the output ends or a token is refused. Success leaves the finding untouched,
// and the caller takes an unchanged FindingAccepted to mean a path read to its end.
void ReadPath(TokenCursor& cursor, PathAnalysis* analysis) {
  for (;;) {
    cursor.SkipBlanks();
    if (cursor.AtEnd()) return;
    analysis->place = cursor.place();
    // Counted before the token is read, as the check counts.
    if (analysis->cells.size() == static_cast<size_t>(kMaxPathCells)) {
      // Exactly kMaxPathCells cells pass, as the end of the file returns above. Here one more
      // token follows, and place already points at it.
      analysis->finding = FindingTooManyCells;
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

// Looks for a step in the tables that equals to minus from in both coordinates. Directions start
// at 1, which leaves 0 free for no match.
int32_t DirectionBetween(BoardCell from, BoardCell to) {
  for (int32_t d = 1; d <= kDirectionCount; ++d)
    if (to.letter - from.letter == letterStep[d] && to.digit - from.digit == digitStep[d])
      return d;
  return 0;
}

// Scores one cell on top of the total before it. Faces count from 1 and faceNumbers from 0: face 3
// with faceNumbers[2] = 4 after a total of 10 gives scored 4 and total 14.
CellVisit VisitOf(const DieCase& test, BoardCell cell, int32_t orientation, int64_t before) {
  CellVisit visit;
  visit.cell = cell;
  visit.orientation = orientation;
  visit.face = dieTables.ScoredFace(orientation);
  visit.scored = test.faceNumbers[visit.face - 1];
  visit.total = before + visit.scored;
  return visit;
}

// Needs at least one cell and a test already read, since the first cell is scored in the starting
// orientation before any step. An illegal step stops the replay, leaving the visits before it and
// their partial sum in realLength.
void Replay(PathAnalysis* analysis) {
  const DieCase& test = analysis->test;
  int32_t orientation = kStartOrientation;
  analysis->visits.push_back(VisitOf(test, analysis->cells[0], orientation, 0));
  for (size_t k = 1; k < analysis->cells.size(); ++k) {
    int32_t direction = DirectionBetween(analysis->cells[k - 1], analysis->cells[k]);
    if (direction == 0) {
      analysis->finding = FindingIllegalStep;
      // k is both the number of the step, from 1, and the index of the cell it leads to: step 1
      // goes from cells[0] to cells[1].
      analysis->failingStep = static_cast<int32_t>(k);
      break;
    }
    orientation = dieTables.transitions[direction][orientation];
    analysis->visits.push_back(
        VisitOf(test, analysis->cells[k], orientation, analysis->visits.back().total));
  }
  analysis->realLength = analysis->visits.back().total;
}

// The cast matters where char is signed: a byte such as 0x8F would be negative, hence below 32,
// and Russian letters would turn into question marks.
bool IsControl(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// A file name, as the shell gave it; control bytes would reach the terminal
// as they are.
std::string Quoted(const std::string& name) {
  std::string shown;
  for (char c : name) shown += IsControl(c) ? '?' : c;
  return "«" + shown + "»";
}

// A token of a test file, as the checker shows it: its bytes are code page
// 866 characters, here in UTF-8, and a control byte is '?'.
std::string QuotedToken(const std::string& token) {
  std::string shown;
  for (char c : token) {
    // Set afresh for each byte: a control byte appends just this '?', while for others the
    // conversion fills the array and returns how many bytes to append.
    char encoded[3] = {'?'};
    shown.append(encoded, IsControl(c) ? 1 : platform::Utf8FromCp866(c, encoded));
  }
  return "«" + shown + "»";
}

std::string At(const FilePlace& place) {
  return "строка " + std::to_string(place.line) + ", позиция " +
         std::to_string(place.column);
}

// Words the fault that ReadLength stored; what names the number. An overlong token is described by
// its place and the limit, and is not quoted.
std::string LengthFault(const PathAnalysis& analysis, const std::string& what) {
  switch (analysis.numberFault) {
    case NumberOk: break;
    case NumberMissing: return what + ": файл кончился, числа нет";
    case NumberTokenTooLong:
      return what + ", " + At(analysis.place) + ": слово длиннее " +
             std::to_string(kWordCapacity) + " символов";
    case NumberNotAnInteger:
      return what + ", " + At(analysis.place) + ": " +
             QuotedToken(analysis.token) + " — не целое число";
    case NumberOutOfRange:
      return what + ", " + At(analysis.place) + ": " +
             QuotedToken(analysis.token) + " вне пределов " + std::to_string(kIntegerLowest) +
             ".." + std::to_string(kIntegerHighest);
  }
  return what;
}

}  // namespace

// The order decides which finding wins when there are several faults: a claim of 20 against the
// jury's 15 is FindingClaimAboveJury even if the path or the input is broken, as neither has been
// read yet. Moving a check changes what AgreesWith compares with the checker.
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
  // Stays null when the output is in memory or missing; otherwise it closes the file on each way
  // out. Declared before the cursor, so that the cursor reading from the file is destroyed first.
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
  // Overwrites the place and numberFault of the claimed length, no longer needed once that was
  // read.
  if (!ReadLength(answerCursor, &analysis.jury, &analysis)) {
    analysis.finding = FindingAnswerUnreadable;
    return analysis;
  }
  if (analysis.claimed > analysis.jury) {
    analysis.finding = FindingClaimAboveJury;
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
  // The claim is at most the jury's answer here. With a jury answer of 15 and a claim of 12, a
  // real length of 14 is a wrong sum, while 12 shows that the jury missed a shorter path. A real
  // length above the jury's cannot equal the claim, so it is a wrong sum too.
  if (analysis.realLength != analysis.claimed)
    analysis.finding = FindingWrongSum;
  else if (analysis.realLength < analysis.jury)
    analysis.finding = FindingBelowJury;
  return analysis;
}

// Messages are compared by address, so the checker must point at the very object in messages.
// Findings that share code and message, such as FindingClaimAboveJury and FindingTooManyCells,
// cannot be told apart here.
bool AgreesWith(const PathAnalysis& analysis, const CheckerVerdict& checked) {
  struct Expected {
    ResultCode code;
    const Message* comment;  // none: the stream's own message, not the check's
  };
  Expected expected{ResultOk, nullptr};
  // Faults of the test or the jury's answer expect ResultFail; those of the participant's output
  // expect another code.
  switch (analysis.finding) {
    case FindingAccepted: expected = {ResultOk, nullptr}; break;
    case FindingInputMissing:
    case FindingAnswerMissing: expected = {ResultFail, &messages::kMissingFile}; break;
    case FindingOutputMissing: expected = {ResultPresentationError, &messages::kMissingFile}; break;
    case FindingClaimUnreadable: expected = {ResultPresentationError, nullptr}; break;
    case FindingAnswerUnreadable: expected = {ResultFail, nullptr}; break;
    case FindingClaimAboveJury: expected = {ResultWrongAnswer, &messages::kPathTooLong}; break;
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

// Needs the files the analysis was made from, as their names appear in the text. For a broken test
// or jury answer a second line says where the blame lies.
std::vector<std::string> ExplainFinding(const PathAnalysis& analysis,
                                        const CheckFiles& files) {
  const std::string claimed = std::to_string(analysis.claimed);
  const std::string jury = std::to_string(analysis.jury);
  const std::string cells = std::to_string(analysis.cells.size());
  switch (analysis.finding) {
    case FindingAccepted:
      return {"путь из " + cells + " клеток, его длина " +
              std::to_string(analysis.realLength) +
              " равна заявленной и ответу жюри"};
    case FindingInputMissing:
      return {"входного файла " + Quoted(files.names[kInput]) + " нет, или его не прочесть",
              "неисправен тест, а не решение"};
    case FindingAnswerMissing:
      return {"ответа жюри " + Quoted(files.names[kAnswer]) + " нет, или его не прочесть",
              "неисправен ответ жюри, а не решение"};
    case FindingOutputMissing:
      return {"файла участника " + Quoted(files.names[kOutput]) +
              " нет, или его не прочесть"};
    case FindingClaimUnreadable:
      return {LengthFault(analysis, "заявленная длина, первое число файла участника")};
    case FindingAnswerUnreadable:
      return {LengthFault(analysis, "длина в ответе жюри " + Quoted(files.names[kAnswer])),
              "неисправен ответ жюри, а не решение"};
    case FindingClaimAboveJury:
      return {"заявлена длина " + claimed + ", а у жюри " + jury +
              ": заявленная больше, путь уже не читается"};
    case FindingTooManyCells:
      return {"в пути больше " + std::to_string(kMaxPathCells) + " клеток: клетка " +
              std::to_string(kMaxPathCells + 1) + " начинается: " + At(analysis.place)};
    // The refused token was not appended: with 3 cells read, it is cell 4.
    case FindingCellTooLong:
      return {"клетка " + std::to_string(analysis.cells.size() + 1) + ", " + At(analysis.place) +
              ": слово длиннее " + std::to_string(kWordCapacity) + " символов"};
    case FindingNotACell:
      return {"клетка " + std::to_string(analysis.cells.size() + 1) + ", " + At(analysis.place) +
              ": " + QuotedToken(analysis.token) +
              " — не клетка: нужны буква a–z и цифра 1–9, ровно два символа"};
    case FindingTooFewCells:
      return {analysis.cells.empty()
                  ? "после длины нет ни одной клетки, а в пути их хотя бы 2"
                  : "в пути одна клетка, а их хотя бы 2"};
    case FindingInputUnreadable:
      return {"входной файл " + Quoted(files.names[kInput]) + ": " +
                  DescribeInputFault(analysis.inputReading),
              "неисправен тест, а не решение"};
    // Both ends may be wrong, which gives two lines; the finding is set only when at least one is,
    // so the list is not empty.
    case FindingWrongEnds: {
      std::vector<std::string> lines;
      if (!(analysis.cells.front() == analysis.test.start))
        lines.push_back("путь начинается в " + CellName(analysis.cells.front()) +
                        ", а начало теста — " + CellName(analysis.test.start));
      if (!(analysis.cells.back() == analysis.test.end))
        lines.push_back("путь кончается в " + CellName(analysis.cells.back()) +
                        ", а конец теста — " + CellName(analysis.test.end));
      return lines;
    }
    case FindingIllegalStep: {
      // At least 1, so k - 1 is a valid index. The text counts cells from 1: step 3 goes from cell
      // 3, cells[2], to cell 4, cells[3].
      const size_t k = static_cast<size_t>(analysis.failingStep);
      const BoardCell from = analysis.cells[k - 1];
      const BoardCell to = analysis.cells[k];
      const int32_t letters = std::abs(to.letter - from.letter);
      const int32_t digits = std::abs(to.digit - from.digit);
      // Chosen by the two distances: a1 to a1 gives 0 and 0, a1 to b2 gives 1 and 1, and a1 to a3
      // gives 0 and 2, a jump along one line.
      const char* why = letters == 0 && digits == 0 ? "та же клетка"
                        : letters > 0 && digits > 0 ? "по диагонали"
                                                    : "через клетку";
      return {"шаг " + std::to_string(k) + ", из клетки " + std::to_string(k) + " (" +
              CellName(from) + ") в клетку " + std::to_string(k + 1) + " (" +
              CellName(to) + "): " + why + ", кубик катится только на соседнюю по стороне"};
    }
    case FindingWrongSum:
      return {"настоящая длина пути " + std::to_string(analysis.realLength) +
              ", а заявлена " + claimed + " (ответ жюри " + jury + ")"};
    case FindingBelowJury:
      return {"путь верен, и его длина " + std::to_string(analysis.realLength) +
                  " меньше ответа жюри " + jury,
              "ошибся ответ жюри: он должен быть наименьшей длиной"};
  }
  return {};
}

// One line for each visit Replay recorded: none when the analysis ended before the replay, and
// only the cells before the failing step when it broke off.
std::vector<std::string> TraceLines(const PathAnalysis& analysis) {
  // Where each position of the die looks; 5 rests on the board and scores.
  struct Side {
    int32_t position;
    const char* name;
  };
  constexpr Side kSides[] = {{5, "на доске"}, {3, "сверху"}, {2, "к северу"},
                             {1, "к югу"},    {4, "к востоку"}, {6, "к западу"}};
  std::vector<std::string> lines;
  for (size_t k = 0; k < analysis.visits.size(); ++k) {
    const CellVisit& visit = analysis.visits[k];
    std::string faces;
    for (const Side& side : kSides)
      faces += std::string(faces.empty() ? "" : ", ") + side.name + " " +
               std::to_string(dieTables.orientations[visit.orientation].FaceAt(side.position));
    lines.push_back(std::to_string(k + 1) + " " + CellName(visit.cell) + ": грани " + faces +
                    " (ориентация " + std::to_string(visit.orientation) +
                    "); засчитана грань на доске, " + std::to_string(visit.face) + " = " +
                    std::to_string(visit.scored) + ", сумма " + std::to_string(visit.total));
  }
  return lines;
}
