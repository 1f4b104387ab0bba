/*
 * Turns tests, answers and paths into text, with single blanks between items and one LF after each
 * line.
 */
#include "tools/jury_kit/case_files.h"

std::string CellName(BoardCell cell) {
  return {LetterOf(cell.letter), DigitOf(cell.digit)};
}

std::string FormatCaseInput(const DieCase& test) {
  std::string text;
  text += CellName(test.start);
  text += ' ';
  text += CellName(test.end);
  text += '\n';
  for (int32_t face = 1; face <= 6; ++face) {
    // The blank goes before each number but the first, so none is left before the line break,
    // where ReadCanonicalInput would refuse it.
    if (face > 1) text += ' ';
    text += std::to_string(test.faceNumbers[face - 1]);
  }
  text += '\n';
  return text;
}

std::string FormatAnswer(int64_t length) { return std::to_string(length) + '\n'; }

std::string FormatContestantOutput(const DiePath& path) {
  std::string text = std::to_string(path.length) + '\n';
  for (size_t i = 0; i < path.cells.size(); ++i) {
    // A path with no cells leaves the second line empty.
    if (i > 0) text += ' ';
    text += CellName(path.cells[i]);
  }
  text += '\n';
  return text;
}
