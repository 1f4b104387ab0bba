/*
 * Turns an explained verdict into one SVG string: three title lines, the board, then a legend.
 * PathPicture gathers the board in one string and its legend entries in a list, because the image
 * height depends on how many entries there are; header, titles, board and legend are joined at the
 * end. SVG paints later elements over earlier ones, so the order of the appends is also the
 * stacking order. Plain text is escaped by XmlText inside Text and Title, while style strings and
 * finished marks go in as they are.
 */
#include "tools/explanation/path_picture.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "die_path/check_die_path.h"
#include "tools/jury_kit/case_files.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

constexpr int kCell = 40;
constexpr int kLeft = 30;
// Must match the title lines PathPicture writes: their baselines fall at 26, 46 and 66, above kTop
// = 10 + 3 * 20 + 10 = 80.
constexpr int kTitleLines = 3;
constexpr int kLine = 20;
constexpr int kTop = 10 + kTitleLines * kLine + 10;
constexpr int kBoardBottom = kTop + kDigitCount * kCell;
constexpr int kLegendTop = kBoardBottom + 40;
constexpr int kWidth = kLeft + kLetterCount * kCell + 10;

int X(BoardCell cell) { return kLeft + (cell.letter - 1) * kCell; }
// Digits grow upward while SVG's y grows downward, hence the subtraction: the highest digit's row
// starts at kTop and digit 1's row ends at kBoardBottom. With nine digits, a1 has its top left
// corner at x 30, y 80 + 8 * 40 = 400.
int Y(BoardCell cell) { return kTop + (kDigitCount - cell.digit) * kCell; }
std::string Number(int value) { return std::to_string(value); }
std::string CentreX(BoardCell cell) { return Number(X(cell) + kCell / 2); }
std::string CentreY(BoardCell cell) { return Number(Y(cell) + kCell / 2); }

// The length of the UTF-8 sequence that starts text[i], or 0 when none
// does; XML 1.0 also has no place for surrogates, U+FFFE and U+FFFF.
size_t Utf8Length(const std::string& text, size_t i) {
  const auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // 0x80 to 0xC1 cannot lead: they are continuation bytes or would start an overlong two-byte
  // form. Above 0xF4 the value would pass U+10FFFF.
  size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  // Keeps the loop below inside text; a sequence cut off by the end counts as none.
  if (length == 0 || i + length > text.size()) return 0;
  // The mask strips the length bits from the lead, leaving 0x1F, 0x0F or 0x07 for two, three or
  // four bytes. D0 BA gives 0x10, then 0x10 << 6 | 0x3A = U+043A.
  uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(i + k) & 0x3Fu);
  }
  // The smallest code point each length may carry, indexed by length. E0 80 80 passes the lead and
  // continuation checks but decodes to 0, below 0x800, so it is refused as overlong.
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) ||
      point == 0xFFFE || point == 0xFFFF)
    return 0;
  return length;
}

// Only text is escaped; style lands inside the tag unchanged and so must be a well-formed
// attribute string. y is the baseline of the text, not its top.
std::string Text(int x, int y, const std::string& text, const std::string& style) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" " + style + ">" +
         XmlText(text) + "</text>\n";
}

std::string Title(const std::string& text) { return "<title>" + XmlText(text) + "</title>"; }

// The marks, each drawn the same way on the board and in the legend.
std::string StartMark(int x, int y, const std::string& title) {
  // The circle spans x + 3 to x + 15 and EndMark's square x + 25 to x + 37, both from y + 25 to y
  // + 37, so one cell can show both when the path starts and ends there.
  return "<circle cx=\"" + Number(x + 9) + "\" cy=\"" + Number(y + 31) +
         "\" r=\"6\" fill=\"#178a2e\">" + Title(title) + "</circle>\n";
}
std::string EndMark(int x, int y, const std::string& title) {
  return "<rect x=\"" + Number(x + 25) + "\" y=\"" + Number(y + 25) +
         "\" width=\"12\" height=\"12\" fill=\"#8a1778\">" + Title(title) + "</rect>\n";
}
// A cross centred at x + 20, y + 20, the middle of a 40-pixel cell.
std::string StopMark(int x, int y, const std::string& title) {
  const std::string left = Number(x + 8), right = Number(x + 32);
  const std::string top = Number(y + 8), bottom = Number(y + 32);
  return "<path d=\"M" + left + " " + top + " L" + right + " " + bottom + " M" + right +
         " " + top + " L" + left + " " + bottom +
         "\" stroke=\"#e07000\" stroke-width=\"4\">" + Title(title) + "</path>\n";
}
std::string Segment(int x1, int y1, int x2, int y2, const std::string& style) {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
         "\" y2=\"" + Number(y2) + "\" " + style + "/>\n";
}

const char kPathStyle[] =
    "fill=\"none\" stroke=\"#1f6fd0\" stroke-width=\"3\" stroke-linejoin=\"round\"";
const char kUnreachedStyle[] =
    "fill=\"none\" stroke=\"#999\" stroke-width=\"2\" stroke-dasharray=\"2 4\"";
// Wide and pale beneath the contestant's, so both stay visible where they
// share cells.
const char kOptimumStyle[] =
    "fill=\"none\" stroke=\"#e0a000\" stroke-opacity=\"0.45\" stroke-width=\"9\" "
    "stroke-linejoin=\"round\" stroke-linecap=\"round\"";
// paint-order puts the white stroke under the fill; in the default order it would be painted over
// the thin digits.
const char kVisitStyle[] =
    "font-size=\"9\" fill=\"#1f4f90\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";
const char kFailingStyle[] = "stroke=\"#d01f1f\" stroke-width=\"5\" stroke-dasharray=\"6 4\"";
// A white halo keeps a number readable over the path.
const char kScoreStyle[] =
    "font-size=\"10\" fill=\"#333\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";

// Joins the centres of cells[from] up to, but not including, cells[to], so to may be at most
// cells.size(). On a board of nine digits a1 b1 c1 gives "50,420 90,420 130,420".
std::string Polyline(const std::vector<BoardCell>& cells, size_t from, size_t to,
                     const char* style) {
  std::string points;
  for (size_t k = from; k < to; ++k)
    points += (k > from ? " " : "") + CentreX(cells[k]) + "," + CentreY(cells[k]);
  return "<polyline " + std::string(style) + " points=\"" + points + "\"/>\n";
}

std::string LengthOr(bool known, int64_t length, const char* otherwise) {
  return known ? std::to_string(length) : otherwise;
}

// Which of the three lengths the check got to.
std::string LengthsLine(const PathAnalysis& analysis, Language language) {
  const Finding finding = analysis.finding;
  const bool claimRead = finding != FindingOutputMissing && finding != FindingClaimUnreadable;
  const bool juryRead = claimRead && finding != FindingAnswerUnreadable;
  // replayedWhole adds the paths that were replayed although the verdict had already fallen. With
  // 130 claimed and 120 from the jury, the claim alone decides, yet the real length 120 can still
  // be shown.
  const bool replayed = finding == FindingAccepted || finding == FindingWrongSum ||
                        finding == FindingBelowJury || analysis.replayedWhole;
  return Say(language, texts::kLengthClaimed) +
         LengthOr(claimRead, analysis.claimed, "—") + Say(language, texts::kReal) +
         LengthOr(replayed, analysis.realLength, Say(language, texts::kNotCounted)) +
         Say(language, texts::kJurys) +
         LengthOr(juryRead, analysis.jury, "—");
}

// The mark is finished SVG drawn around the origin; the last loop of PathPicture moves it to its
// row.
struct LegendEntry {
  std::string mark;  // drawn at the entry's place
  std::string text;
};

}  // namespace

std::string XmlText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    const size_t length = Utf8Length(text, i);
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    if (length > 1) {
      out.append(text, i, length);
      i += length;
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // Tab and newline are replaced too, so a text stays on one line.
      default: out += static_cast<unsigned char>(c) < 32 ? '?' : c;
    }
    ++i;
  }
  return out;
}

std::string PathPicture(const ExplainedVerdict& explained) {
  const Language language = explained.language;
  const PathAnalysis& analysis = explained.analysis;
  const std::vector<BoardCell>& cells = analysis.cells;
  std::vector<LegendEntry> legend;
  std::string board;

  for (int32_t letter = 1; letter <= kLetterCount; ++letter) {
    for (int32_t digit = 1; digit <= kDigitCount; ++digit) {
      const BoardCell cell{letter, digit};
      board += "<rect x=\"" + Number(X(cell)) + "\" y=\"" + Number(Y(cell)) + "\" width=\"" +
               Number(kCell) + "\" height=\"" + Number(kCell) +
               "\" fill=\"none\" stroke=\"#ccc\"/>\n";
    }
    board += Text(X({letter, 1}) + kCell / 2 - 4, kBoardBottom + 20,
                  CellName({letter, 1}).substr(0, 1), "font-size=\"14\"");
  }
  for (int32_t digit = 1; digit <= kDigitCount; ++digit)
    board += Text(10, Y({1, digit}) + kCell / 2 + 5, std::to_string(digit), "font-size=\"14\"");

  // The jury's optimum first, beneath the contestant's path.
  DiePath optimum;
  // Held back so that the legend lists the contestant's path first, although the optimum is drawn
  // first.
  std::optional<LegendEntry> optimumEntry;
  // testRead is tested first, so the solver runs only on a test that was read. A single cell makes
  // no line, hence the minimum of two cells here and for the lines below.
  if (explained.testRead && SolveDiePath(explained.test, &optimum) == SolveFound &&
      optimum.cells.size() >= 2) {
    board += Polyline(optimum.cells, 0, optimum.cells.size(), kOptimumStyle);
    optimumEntry = LegendEntry{Segment(0, 0, 24, 0, kOptimumStyle),
                      Say(language, texts::kTheJurysLeastPathCells) +
                          std::to_string(optimum.cells.size()) +
                          Say(language, texts::kLength) +
                          std::to_string(optimum.length) + ")"};
  }

  // The path as far as it was read; the failing step stands apart.
  const size_t drawn = analysis.failingStep > 0 ? static_cast<size_t>(analysis.failingStep)
                                                : cells.size();
  // Step n leads from cells[n - 1] to cells[n], so failingStep is also the number of cells before
  // the failure. For a1 c1 b1 c1 failing at step 1, drawn is 1: the contestant's line is left out,
  // c1 b1 c1 goes faint and a1 → c1 gets the failing style.
  if (drawn >= 2) {
    board += Polyline(cells, 0, drawn, kPathStyle);
    legend.push_back({Segment(0, 0, 24, 0, kPathStyle),
                      Say(language, texts::kTheContestantsPathCells) +
                          std::to_string(drawn) +
                          (analysis.readPastVerdict
                               ? Say(language, texts::kReadAllTheSameNot)
                               : ")")});
  }
  // Relies on cells holding more than failingStep entries: otherwise the unsigned subtraction
  // would wrap and cells[drawn] would lie past the end.
  if (analysis.failingStep > 0) {
    // What the die never reached, faint.
    if (cells.size() - drawn >= 2) {
      board += Polyline(cells, drawn, cells.size(), kUnreachedStyle);
      legend.push_back({Segment(0, 0, 24, 0, kUnreachedStyle),
                        Say(language, texts::kTheRestOfThePath)});
    }
    const BoardCell from = cells[drawn - 1];
    const BoardCell to = cells[drawn];
    // Segment returns a self-closing element with no room for a title, so a group carries it.
    board += "<g>" + Title(Say(language, texts::kStep) + std::to_string(drawn)) +
             Segment(X(from) + kCell / 2, Y(from) + kCell / 2, X(to) + kCell / 2,
                     Y(to) + kCell / 2, kFailingStyle) +
             "</g>\n";
    legend.push_back({Segment(0, 0, 24, 0, kFailingStyle),
                      Say(language, texts::kStep) + std::to_string(drawn) + " (" +
                          CellName(from) + " → " + CellName(to) +
                          Say(language, texts::kAMoveTheDieCannot)});
  }

  if (optimumEntry) legend.push_back(*optimumEntry);

  // The marks sit in the cells' lower corners; the numbers are at the top.
  if (explained.testRead) {
    const BoardCell start = explained.test.start;
    const BoardCell end = explained.test.end;
    const std::string startName = Say(language, texts::kTheTestsStart);
    const std::string endName = Say(language, texts::kTheTestsEnd);
    board += StartMark(X(start), Y(start), startName + " " + CellName(start));
    board += EndMark(X(end), Y(end), endName + " " + CellName(end));
    // The negative offsets cancel those inside the marks: the circle's centre becomes -9 + 9, -31
    // + 31, and the end square below runs from -6 to 6 around the origin.
    legend.push_back({StartMark(-9, -31, ""), startName + ", " + CellName(start)});
    legend.push_back({EndMark(-31, -31, ""), endName + ", " + CellName(end)});
  }
  if (explained.analysis.stoppedAtCell) {
    const std::string why =
        Say(language, texts::kCell) + std::to_string(kMaxPathCells + 1) + ", " +
        CellName(explained.analysis.stopCell) +
        Say(language, texts::kTheCheckStoppedHereThe) +
        std::to_string(kMaxPathCells) + Say(language, texts::kCells);
    board += StopMark(X(explained.analysis.stopCell), Y(explained.analysis.stopCell), why);
    legend.push_back({StopMark(-20, -20, ""), why});
  }

  // The numbers scored on each cell, in the order of the visits.
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> scored;
  // Grouping by cell gives one text per cell; separate texts for repeated visits would land on the
  // same spot. The vectors keep the order of the visits.
  for (const CellVisit& visit : analysis.visits)
    scored[{visit.cell.letter, visit.cell.digit}].push_back(visit.scored);
  for (const auto& [where, numbers] : scored) {
    const BoardCell cell{where.first, where.second};
    std::string all;
    for (int32_t number : numbers) all += (all.empty() ? "" : " ") + std::to_string(number);
    // An entry exists only once a number was pushed, so front() is valid. Two scores of 5 on a1
    // show as "5 …", with "a1: 5 5" in the title.
    std::string shown = std::to_string(numbers.front());
    if (numbers.size() > 1) shown += " …";
    board += "<g>" + Title(CellName(cell) + ": " + all) +
             Text(X(cell) + 3, Y(cell) + 12, shown, kScoreStyle) + "</g>\n";
  }
  if (!scored.empty())
    legend.push_back({Text(-2, 4, "12 …", kScoreStyle),
                      Say(language, texts::kTheNumbersScoredInThe)});

  // A path that comes back to a cell draws over itself: the cell says when
  // it is visited, by the visits' places on the path.
  std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> visits;
  // Places count from 1 and run over the whole of cells, including those beyond a failing step.
  for (size_t k = 0; k < cells.size(); ++k)
    visits[{cells[k].letter, cells[k].digit}].push_back(k + 1);
  bool revisited = false;
  for (const auto& [where, places] : visits) {
    if (places.size() < 2) continue;
    revisited = true;
    const BoardCell cell{where.first, where.second};
    std::string all;
    for (size_t place : places) all += (all.empty() ? "" : ", ") + std::to_string(place);
    // Short enough for the cell: the first visit, and how many there are.
    const std::string shown = places.size() == 2 ? std::to_string(places[0]) + "," +
                                                       std::to_string(places[1])
                                                 : std::to_string(places[0]) + "…×" +
                                                       std::to_string(places.size());
    // Baseline y + 23 lies between the scores at y + 12 and the corner marks, which begin at y +
    // 25. Two visits are both listed, as in "1,3"; 500 visits beginning with the first cell give
    // "1…×500".
    board += "<g>" +
             Title(CellName(cell) + Say(language, texts::kPathCellNo) + all) +
             Text(X(cell) + 3, Y(cell) + 23, shown, kVisitStyle) + "</g>\n";
  }
  if (revisited)
    legend.push_back({Text(-2, 4, "1…×9", kVisitStyle),
                      Say(language, texts::kACellThePathComes)});

  // The legend must be complete here, or its last rows would fall outside the image. Five entries
  // below a board of nine digits give 480 + 5 * 20 + 10 = 590.
  const int height = kLegendTop + static_cast<int>(legend.size()) * kLine + 10;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    Number(kWidth) + "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " +
                    Number(kWidth) + " " + Number(height) + "\" font-family=\"sans-serif\">\n";
  // A stopped run's own verdict heads the picture; the check's word on its
  // output comes second.
  const bool stopped = !explained.runVerdict.empty();
  const std::string heading = stopped ? explained.runVerdict : explained.report;
  const std::string why =
      stopped ? Say(language, texts::kNotJudgedByTheCheck) +
                    explained.report + " (" + OneLineReason(explained) + ")"
              : Say(language, texts::kWhyColon) + OneLineReason(explained);
  svg += "<title>" + XmlText(heading) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += Text(kLeft, 10 + 16, heading, "font-size=\"16\" font-weight=\"bold\"");
  svg += Text(kLeft, 10 + kLine + 16, LengthsLine(analysis, language), "font-size=\"14\"");
  svg += Text(kLeft, 10 + 2 * kLine + 16, why, "font-size=\"14\"");
  svg += board;
  for (size_t k = 0; k < legend.size(); ++k) {
    const int y = kLegendTop + static_cast<int>(k) * kLine;
    // The mark begins at x 40 and a line sample is 24 long, so it ends at 64 and leaves 10 pixels
    // before the text at 74.
    svg += "<g transform=\"translate(" + Number(kLeft + 10) + " " + Number(y) + ")\">" +
           legend[k].mark + "</g>\n";
    svg += Text(kLeft + 44, y + 5, legend[k].text, "font-size=\"13\"");
  }
  svg += "</svg>\n";
  return svg;
}
