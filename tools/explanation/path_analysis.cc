/*
 * Turns one finished run of the checker into a named reason and the lines that explain it.
 * AnalysePath matches the verdict's message and the observed file fault to a Finding, then stores
 * in a PathAnalysis what the wording needs: the token and its place, the parsed input, the cells
 * and the die's walk. When the claim exceeds the jury's length, it runs the checker a second time
 * to obtain a walk. ExplainFinding and TraceLines judge nothing again but word what the analysis
 * holds, so AnalysePath must have filled it first.
 */
#include "tools/explanation/path_analysis.h"

#include <optional>

#include "die_path/cells.h"
#include "die_path/check_die_path.h"
#include "die_path/die_tables.h"
#include "die_path/jury_notes.h"
#include "die_path/verdict_messages.h"
#include "framework/messages.h"
#include "framework/reading_rules.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

// These index CheckFiles::names and contents. AnalysePath also hands a StreamRole to PlaceOf as a
// file index, so the roles and these numbers have to agree.
constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kAnswer = 2;

// Compares addresses, not wording: a message is recognised by being the very object in messages,
// so rewording or translating it does not disturb the findings.
bool Is(const Comment& comment, const Message& message) { return comment.message == &message; }

// How the check's number reading ended; NumberOk for a fault of the
// machine, not of the token.
NumberReading NumberFaultOf(const Comment& comment) {
  // The same message can end the reading of a number or of a cell, so this mapping alone does not
  // say which was read; FindingOf settles that from the role and from whether a claim was seen.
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
  // Tested before the fault branch, so that an absent file is named as missing and not as
  // unreadable, whether or not the check also recorded a fault.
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
        // Without a claim, the output failed at its first number; with one, the fault lies among
        // the cells. So "12x a1" gives FindingClaimUnreadable, while "120 a1 b1 c0" has its claim
        // of 120 and gives FindingNotACell. The same split decides whether a word too long was the
        // length or a cell.
        if (!seen.claimed.has_value())
          return NumberFaultOf(comment) != NumberOk ? FindingClaimUnreadable : FindingCheckersOwn;
        if (Is(comment, messages::kPathTooLong)) return FindingTooManyCells;
        if (Is(comment, messages::kWordTooLong)) return FindingCellTooLong;
        if (Is(comment, messages::kBadOutputFormat)) return FindingNotACell;
        return FindingCheckersOwn;
    }
  }
  // From here on no file fault was recorded, so the verdict came from judging the values read. A
  // rejection whose message is not listed below ends as FindingCheckersOwn, which shows the
  // check's own comment.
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
  // The cells are replaced but the visits are appended, so this must run at most once on an
  // analysis.
  analysis->cells = seen.cells;
  int64_t total = 0;
  // There can be fewer dice than cells, since the walk stops at an illegal step while the cells
  // were already read. For "120 a1 b2 c1" there are three cells and one visit, and the callers
  // take the number of the failing step from that difference.
  for (size_t k = 0; k < seen.dice.size() && k < seen.cells.size(); ++k) {
    const CheckObservations::Die& die = seen.dice[k];
    total += die.scored;
    analysis->visits.push_back({seen.cells[k], die.orientation, die.face, die.scored, total});
  }
  // The length of the part walked; it is the whole path's only when there are as many visits as
  // cells.
  analysis->realLength = total;
}

// The token the check stopped at, past the longest path, when it is a cell.
void TakeStopCell(const CheckFiles& files, int64_t offset, PathAnalysis* analysis) {
  // Two bytes for the cell and a third to see that the token ends there. "a1" at the end of the
  // file or before a blank passes, "a12" does not. Whatever fails leaves stoppedAtCell false, and
  // the finding stands without a stop cell.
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
  // With the claim standing as the jury's answer, the two lengths are equal and the check goes on
  // to the path. For "130 a1 b1 c1" against 120, the second run reads 130 and 130, walks all three
  // cells and finds a length of 120. Its verdict is used only locally; the analysis keeps
  // FindingClaimAboveJury.
  const std::string claim = FormatAnswer(analysis->claimed);
  const CheckerVerdict past = RunCheckerOn(files, &claim);
  analysis->readPastVerdict = true;
  TakeWalk(past.observed, analysis);
  const Finding finding = FindingOf(past);
  // The offset must be the second run's, because the first one ended before it reached the path.
  if (finding == FindingTooManyCells) TakeStopCell(files, past.observed.faultOffset, analysis);
  // Also true when both are empty, hence the separate test for visits. After "130 zz" nothing was
  // walked, so neither failingStep nor replayedWhole is set; after "130 a1 b1 d1" two of three
  // cells were walked and failingStep is 2.
  const bool stepped = analysis->visits.size() == analysis->cells.size();
  if (!analysis->visits.empty() && !stepped)
    analysis->failingStep = static_cast<int32_t>(analysis->visits.size());
  analysis->replayedWhole = !analysis->visits.empty() && stepped;
}

// A file name, as the shell gave it; control characters would reach the
// terminal as they are.
std::string Quoted(const std::string& name) { return "«" + Shown(name) + "»"; }

// A token of a test file, as the checker shows it: its bytes are code page
// 866 characters, here in UTF-8, and a control byte is '?'.
std::string QuotedToken(const std::string& token) {
  return "«" + ShownToken(TextView(token.data(), token.size())) + "»";
}

std::string At(const FilePlace& place, Language language) {
  return Say(language, texts::kLine) + std::to_string(place.line) +
         Say(language, texts::kColumn) + std::to_string(place.column);
}

// what names the length in question, already worded. A missing number has no token to point at, so
// that case alone gives no line and column among the faults.
std::string LengthFault(const PathAnalysis& analysis, const std::string& what,
                        Language language) {
  const std::string where = what + ", " + At(analysis.place, language) + ": ";
  switch (analysis.numberFault) {
    case NumberOk: break;
    case NumberMissing:
      return what + Say(language, texts::kTheFileEndsThereIs);
    case NumberTokenTooLong:
      return where + Say(language, texts::kAWordLongerThan) +
             std::to_string(kWordCapacity) + Say(language, texts::kCharacters);
    case NumberNotAnInteger:
      return where + QuotedToken(analysis.token) +
             Say(language, texts::kIsNotAnInteger);
    case NumberOutOfRange:
      return where + QuotedToken(analysis.token) +
             Say(language, texts::kIsOutside) +
             std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest);
  }
  return what;
}

}  // namespace

PathAnalysis AnalysePath(const CheckFiles& files, const CheckerVerdict& checked) {
  const CheckObservations& seen = checked.observed;
  PathAnalysis analysis;
  analysis.finding = FindingOf(checked);
  analysis.checkComment = checked.verdict.comment;
  // Zero also stands for a length that was not read; the finding tells the two apart.
  analysis.claimed = seen.claimed.value_or(0);
  analysis.jury = seen.jury.value_or(0);
  if (seen.faulted) {
    analysis.token = seen.faultToken;
    files.PlaceOf(seen.faultRole, seen.faultOffset, &analysis.place);
    analysis.numberFault = NumberFaultOf(checked.verdict.comment);
  }
  // The input is parsed again here because the observations do not carry the test itself.
  // ExplainFinding takes the start and end cells from it for FindingWrongEnds, and inputReading
  // words a broken input.
  if (files.contents[kInput].has_value()) {
    const std::string& input = *files.contents[kInput];
    analysis.inputReading = ReadCaseInput(TextView(input.data(), input.size()), &analysis.test);
    analysis.inputRead = analysis.inputReading.outcome == InputOk;
  }
  // An input the check refused that reads well is a fault of the machine.
  if (analysis.finding == FindingInputUnreadable && analysis.inputRead)
    analysis.finding = FindingCheckersOwn;
  // Returns early because ReadPastVerdict has filled cells from the second run, and the assignment
  // below would replace them with the first run's.
  if (analysis.finding == FindingClaimAboveJury) {
    ReadPastVerdict(files, &analysis);
    return analysis;
  }
  // Kept for the remaining findings too, since their lines count the cells read; visits stay empty
  // unless the die's walk decided the verdict.
  analysis.cells = seen.cells;
  // The die's walk where it decided the verdict.
  if (analysis.finding == FindingAccepted || analysis.finding == FindingIllegalStep ||
      analysis.finding == FindingWrongSum || analysis.finding == FindingBelowJury)
    TakeWalk(seen, &analysis);
  if (analysis.finding == FindingTooManyCells) TakeStopCell(files, seen.faultOffset, &analysis);
  // Must follow TakeWalk. The last cell walked is the one the bad step leaves: "120 a1 b1 b1 c1"
  // gives two visits, so step 2, from cell 2 to cell 3.
  if (analysis.finding == FindingIllegalStep)
    analysis.failingStep = static_cast<int32_t>(analysis.visits.size());
  return analysis;
}

std::vector<std::string> ExplainFinding(const PathAnalysis& analysis,
                                        const CheckFiles& files, Language language) {
  const std::string cells = std::to_string(analysis.cells.size());
  // The cells hold just those read before the fault, so the offending token is the next one: in
  // "120 a1 b1 c0" two are held and c0 is cell 3.
  const std::string nextCell = std::to_string(analysis.cells.size() + 1);
  const std::string testBroken =
      Say(language, texts::kTheTestIsBrokenNot);
  const std::string answerBroken = Say(language, texts::kTheJurysAnswerIsBroken);
  switch (analysis.finding) {
    case FindingAccepted:
      return {Say(language, texts::kAPathOf) + cells +
              Say(language, texts::kCellsItsLength) +
              std::to_string(analysis.realLength) +
              Say(language, texts::kEqualsTheClaimedOneAnd)};
    case FindingInputMissing:
      return {Say(language, texts::kOfTheInputFile) +
                  Quoted(files.names[kInput]) +
                  Say(language, texts::kIsMissingOrUnreadable),
              testBroken};
    case FindingAnswerMissing:
      return {Say(language, texts::kTheJurysAnswer) +
                  Quoted(files.names[kAnswer]) +
                  Say(language, texts::kIsMissingOrUnreadable),
              answerBroken};
    case FindingOutputMissing:
      return {Say(language, texts::kTheContestantsFile) +
              Quoted(files.names[kOutput]) +
              Say(language, texts::kIsMissingOrUnreadable)};
    case FindingClaimUnreadable:
      return {LengthFault(analysis,
                          Say(language, texts::kTheClaimedLengthTheFirst),
                          language)};
    case FindingAnswerUnreadable:
      return {LengthFault(analysis,
                          Say(language, texts::kTheLengthInTheJurys) +
                              Quoted(files.names[kAnswer]),
                          language),
              answerBroken};
    case FindingClaimAboveJury: {
      std::vector<std::string> lines = {
          Utf8Note(ClaimAboveJuryNote(analysis.claimed, analysis.jury), language)};
      const std::string read = Say(language, texts::kThePathReadAllThe);
      // The second line appears only if the second run walked some of the path; otherwise the
      // claim alone is reported.
      if (analysis.replayedWhole)
        lines.push_back(read + cells + Say(language, texts::kCellsRealLength) +
                        std::to_string(analysis.realLength));
      else if (analysis.failingStep > 0)
        lines.push_back(read + cells + Say(language, texts::kCellsStep) +
                        std::to_string(analysis.failingStep) +
                        Say(language, texts::kIsAMoveTheDie));
      return lines;
    }
    case FindingTooManyCells:
      return {Say(language, texts::kThePathHasMoreThan) +
              std::to_string(kMaxPathCells) + Say(language, texts::kCellsCell) +
              std::to_string(kMaxPathCells + 1) + Say(language, texts::kBeginsAt) +
              At(analysis.place, language)};
    case FindingCellTooLong:
      return {Say(language, texts::kCell) + nextCell + ", " +
              At(analysis.place, language) +
              Say(language, texts::kColonAWordLongerThan) +
              std::to_string(kWordCapacity) + Say(language, texts::kCharacters)};
    case FindingNotACell:
      return {Say(language, texts::kCell) + nextCell + ", " +
              At(analysis.place, language) + ": " + QuotedToken(analysis.token) +
              Say(language, texts::kIsNotACellA)};
    case FindingTooFewCells:
      return {analysis.cells.empty()
                  ? Say(language, texts::kNoCellFollowsTheLength)
                  : Say(language, texts::kThePathHasOneCell)};
    case FindingInputUnreadable:
      return {Say(language, texts::kTheInputFile) + Quoted(files.names[kInput]) +
                  ": " + DescribeInputFault(analysis.inputReading),
              testBroken};
    // Each end is compared by itself, so a path wrong at both gives two lines, the start first.
    case FindingWrongEnds: {
      std::vector<std::string> lines;
      if (!(analysis.cells.front() == analysis.test.start))
        lines.push_back(
            Utf8Note(WrongStartNote(analysis.cells.front(), analysis.test.start), language));
      if (!(analysis.cells.back() == analysis.test.end))
        lines.push_back(
            Utf8Note(WrongEndNote(analysis.cells.back(), analysis.test.end), language));
      return lines;
    }
    case FindingIllegalStep: {
      // Steps count from 1 and the vector from 0, so step k leaves cells[k - 1] and enters
      // cells[k]. This needs 1 <= k < cells.size().
      const size_t k = static_cast<size_t>(analysis.failingStep);
      return {Utf8Note(
          IllegalStepNote(analysis.failingStep, analysis.cells[k - 1], analysis.cells[k]),
          language)};
    }
    case FindingWrongSum:
      return {Utf8Note(WrongSumNote(analysis.realLength, analysis.claimed, analysis.jury),
                       language)};
    case FindingBelowJury:
      return {Utf8Note(BelowJuryNote(analysis.realLength, analysis.jury), language),
              Say(language, texts::kTheJurysAnswerIsWrong)};
    case FindingCheckersOwn:
      return {Utf8Comment(analysis.checkComment, language)};
  }
  return {};
}

std::vector<std::string> TraceLines(const PathAnalysis& analysis, Language language) {
  // Where each position of the die looks; 5 rests on the board and scores.
  struct Side {
    int32_t position;
    const ToolText& name;
  };
  // The order here is the order within the printed line. The entries go in opposite pairs: board
  // and top, north and south, east and west.
  constexpr Side kSides[] = {{5, texts::kOnTheBoard}, {3, texts::kOnTop},
                             {2, texts::kNorth},      {1, texts::kSouth},
                             {4, texts::kEast},       {6, texts::kWest}};
  std::vector<std::string> lines;
  for (size_t k = 0; k < analysis.visits.size(); ++k) {
    const CellVisit& visit = analysis.visits[k];
    std::string faces;
    for (const Side& side : kSides)
      faces += std::string(faces.empty() ? "" : ", ") +
               Say(language, side.name) + " " +
               std::to_string(dieTables.orientations[visit.orientation].FaceAt(side.position));
    // For a face numbered 40 reached after 50, the line ends with 4 = 40 and the sum 90; the total
    // was accumulated by TakeWalk and is not recomputed here.
    lines.push_back(std::to_string(k + 1) + " " + CellName(visit.cell) +
                    Say(language, texts::kFaces) + faces +
                    Say(language, texts::kOrientation) +
                    std::to_string(visit.orientation) +
                    Say(language, texts::kTheFaceOnTheBoard) +
                    std::to_string(visit.face) + " = " + std::to_string(visit.scored) +
                    Say(language, texts::kSum) + std::to_string(visit.total));
  }
  return lines;
}
