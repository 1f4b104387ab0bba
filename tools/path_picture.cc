/*
 * Builds one SVG document as a string from a finished analysis. Grid, path, marks and numbers all
 * take their place from X and Y, which turn a cell's letter and digit, both counted from 1, into
 * the top left corner of its square, so they line up. SVG paints in document order, so the order
 * of the appends is the stacking order: background, caption and grid first, then the path, the
 * failing step, the start and end marks, and the numbers on top.
 */
#include "tools/path_picture.h"

#include <map>
#include <utility>
#include <vector>

#include "tools/case_files.h"

namespace {

constexpr int kCell = 40;
constexpr int kLeft = 30;
constexpr int kTop = 40;
constexpr int kWidth = kLeft + kLetterCount * kCell + 10;
constexpr int kHeight = kTop + kDigitCount * kCell + 30;

int X(BoardCell cell) { return kLeft + (cell.letter - 1) * kCell; }
// SVG's y grows downwards, so the digit is flipped: the highest digit lands at kTop and digit 1 in
// the bottom row.
int Y(BoardCell cell) { return kTop + (kDigitCount - cell.digit) * kCell; }
std::string CentreX(BoardCell cell) { return std::to_string(X(cell) + kCell / 2); }
std::string CentreY(BoardCell cell) { return std::to_string(Y(cell) + kCell / 2); }

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // The cast matters where char is signed: the bytes of a multibyte UTF-8 character would be
      // negative, count as below 32 and turn into question marks.
      default:
        // XML 1.0 has no place for other control characters.
        out += static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' ? '?' : c;
    }
  }
  return out;
}

// style is pasted in as raw attributes, so it must already be well-formed; only text is escaped. y
// is the baseline of the text, not its top.
std::string Text(int x, int y, const std::string& text, const char* style) {
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" " + style +
         ">" + Escaped(text) + "</text>\n";
}

}  // namespace

std::string PathPicture(const PathAnalysis& analysis, const std::string& caption) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
                    "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                    std::to_string(kHeight) + "\" font-family=\"sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += Text(kLeft, 24, caption, "font-size=\"16\"");
  for (int32_t letter = 1; letter <= kLetterCount; ++letter) {
    for (int32_t digit = 1; digit <= kDigitCount; ++digit) {
      const BoardCell cell{letter, digit};
      svg += "<rect x=\"" + std::to_string(X(cell)) + "\" y=\"" + std::to_string(Y(cell)) +
             "\" width=\"" + std::to_string(kCell) + "\" height=\"" + std::to_string(kCell) +
             "\" fill=\"none\" stroke=\"#ccc\"/>\n";
    }
    svg += Text(X({letter, 1}) + kCell / 2 - 4, kTop + kDigitCount * kCell + 20,
                CellName({letter, 1}).substr(0, 1), "font-size=\"14\"");
  }
  for (int32_t digit = 1; digit <= kDigitCount; ++digit)
    svg += Text(10, Y({1, digit}) + kCell / 2 + 5, std::to_string(digit), "font-size=\"14\"");

  // The path as far as it was read; the failing step stands apart.
  const std::vector<BoardCell>& cells = analysis.cells;
  // Step n leads from cells[n - 1] to cells[n]. With failingStep 3 the solid line takes cells 0 to
  // 2, the red dashes join 2 to 3, and the faint line starts at 3.
  const size_t drawn = analysis.failingStep > 0 ? static_cast<size_t>(analysis.failingStep)
                                                : cells.size();
  if (drawn >= 2) {
    svg += "<polyline fill=\"none\" stroke=\"#1f6fd0\" stroke-width=\"3\" "
           "stroke-linejoin=\"round\" points=\"";
    for (size_t k = 0; k < drawn; ++k)
      svg += (k > 0 ? " " : "") + CentreX(cells[k]) + "," + CentreY(cells[k]);
    svg += "\"/>\n";
  }
  if (analysis.failingStep > 0) {
    // What the die never reached, faint.
    svg += "<polyline fill=\"none\" stroke=\"#999\" stroke-width=\"2\" "
           "stroke-dasharray=\"2 4\" points=\"";
    for (size_t k = drawn; k < cells.size(); ++k)
      svg += (k > drawn ? " " : "") + CentreX(cells[k]) + "," + CentreY(cells[k]);
    svg += "\"/>\n";
    // Both lookups need failingStep to be below cells.size().
    const BoardCell from = cells[static_cast<size_t>(analysis.failingStep) - 1];
    const BoardCell to = cells[static_cast<size_t>(analysis.failingStep)];
    svg += "<line x1=\"" + CentreX(from) + "\" y1=\"" + CentreY(from) + "\" x2=\"" +
           CentreX(to) + "\" y2=\"" + CentreY(to) +
           "\" stroke=\"#d01f1f\" stroke-width=\"5\" stroke-dasharray=\"6 4\">"
           "<title>шаг " + std::to_string(analysis.failingStep) + "</title></line>\n";
  }

  const bool testRead = analysis.inputRead;
  // Without a read test the marks fall back to the ends of the path; with no path either, the
  // blank cells chosen here are not drawn.
  const BoardCell start = testRead ? analysis.test.start : cells.empty() ? BoardCell{} : cells.front();
  const BoardCell end = testRead ? analysis.test.end : cells.empty() ? BoardCell{} : cells.back();
  if (testRead || !cells.empty()) {
    svg += "<circle cx=\"" + CentreX(start) + "\" cy=\"" + CentreY(start) +
           "\" r=\"12\" fill=\"none\" stroke=\"#178a2e\" stroke-width=\"3\"><title>начало " +
           CellName(start) + "</title></circle>\n";
    // 6 + 28 + 6 makes the cell's 40, so the square is centred; the circle, 24 across, fits inside
    // it, and both stay visible when start and end are one cell.
    svg += "<rect x=\"" + std::to_string(X(end) + 6) + "\" y=\"" + std::to_string(Y(end) + 6) +
           "\" width=\"28\" height=\"28\" fill=\"none\" stroke=\"#8a1778\" "
           "stroke-width=\"3\"><title>конец " + CellName(end) + "</title></rect>\n";
  }

  // The numbers scored on each cell, in the order of the visits.
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> scored;
  for (const CellVisit& visit : analysis.visits)
    scored[{visit.cell.letter, visit.cell.digit}].push_back(visit.scored);
  for (const auto& [where, numbers] : scored) {
    const BoardCell cell{where.first, where.second};
    std::string all;
    for (int32_t number : numbers) all += (all.empty() ? "" : " ") + std::to_string(number);
    // An entry exists only because a number was pushed into it, so front() has a value. Scores 3
    // and 5 show as "3 …", with "3 5" in the tooltip.
    std::string shown = std::to_string(numbers.front());
    if (numbers.size() > 1) shown += " …";
    svg += "<g><title>" + CellName(cell) + ": " + Escaped(all) + "</title>" +
           Text(X(cell) + 3, Y(cell) + 12, shown, "font-size=\"10\" fill=\"#333\"") +
           "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}
