#ifndef TOOLS_EXPLANATION_PATH_ANALYSIS_H_
#define TOOLS_EXPLANATION_PATH_ANALYSIS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/explanation/checker_in_process.h"
#include "tools/jury_kit/die_case.h"
#include "tools/jury_kit/input_reader.h"

// Why the checker gave its verdict, from what the check told as it ran and
// the bytes it read: which step ended the check, and what it looked at.
enum class [[nodiscard]] Finding : uint8_t {
  FindingAccepted,
  FindingInputMissing,
  FindingAnswerMissing,
  FindingOutputMissing,
  FindingClaimUnreadable,
  FindingAnswerUnreadable,
  FindingClaimAboveJury,
  FindingTooManyCells,
  FindingCellTooLong,
  FindingNotACell,
  FindingTooFewCells,
  FindingInputUnreadable,
  FindingWrongEnds,
  FindingIllegalStep,
  FindingWrongSum,
  FindingBelowJury,
  // A fault of the machine the check ran on: its own comment says it all.
  FindingCheckersOwn,
};
using enum Finding;

// How a length could not be read.
enum class [[nodiscard]] NumberReading : uint8_t {
  NumberOk,
  NumberMissing,
  NumberTokenTooLong,
  NumberNotAnInteger,
  NumberOutOfRange,
};
using enum NumberReading;

struct CellVisit {
  BoardCell cell;
  int32_t orientation = 0;
  int32_t face = 0;     // the face at the scored position
  int32_t scored = 0;   // its number
  int64_t total = 0;    // the length so far
};

struct PathAnalysis {
  Finding finding = FindingAccepted;
  int32_t claimed = 0;
  int32_t jury = 0;
  // The token that ended the reading, and where it begins.
  std::string token;
  FilePlace place;
  NumberReading numberFault = NumberOk;  // for an unreadable length
  std::vector<BoardCell> cells;  // the path as far as it was read
  bool inputRead = false;  // then test holds it
  InputReading inputReading;
  DieCase test;
  std::vector<CellVisit> visits;  // the die's walk, up to the failing step
  int32_t failingStep = 0;        // from cell k to cell k + 1
  int64_t realLength = 0;
  // The cell the check stopped at when the path was too long: the token at
  // the limit, read as a cell for the picture, never judged.
  bool stoppedAtCell = false;
  BoardCell stopCell;
  // A claim above the jury's ends the check before the path: explain has
  // the check read and walk it all the same, as far as it goes, never
  // judging it.
  bool readPastVerdict = false;
  bool replayedWhole = false;  // then realLength is the whole path's
  Comment checkComment;  // the check's own, for FindingCheckersOwn
};

// checked: the checker's run on files.
PathAnalysis AnalysePath(const CheckFiles& files, const CheckerVerdict& checked);

// Why, a line each, in UTF-8.
std::vector<std::string> ExplainFinding(const PathAnalysis& analysis,
                                        const CheckFiles& files, Language language);

// The die at each cell the check walked.
std::vector<std::string> TraceLines(const PathAnalysis& analysis, Language language);

#endif  // TOOLS_EXPLANATION_PATH_ANALYSIS_H_
