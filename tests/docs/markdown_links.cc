#include "tests/docs/markdown_links.h"

#include <cctype>
#include <map>
#include <regex>
#include <sstream>

namespace {

bool IsFence(const std::string& line) {
  const size_t start = line.find_first_not_of(' ');
  return start != std::string::npos && start < 4 && line.compare(start, 3, "```") == 0;
}

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

// The page's lines with code blocks blanked, so that line numbers stay.
std::vector<std::string> ProseLines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  std::string line;
  bool fenced = false;
  bool indentedCode = false;
  bool previousBlank = true;
  while (std::getline(in, line)) {
    if (IsFence(line)) {
      fenced = !fenced;
      lines.emplace_back();
      previousBlank = false;
      continue;
    }
    // An indented block starts only after a blank line; a list item's
    // continuation is indented by two.
    const bool indented = line.compare(0, 4, "    ") == 0;
    indentedCode = indented && (indentedCode || previousBlank);
    previousBlank = IsBlank(line);
    if (fenced || indentedCode) {
      lines.emplace_back();
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// Code spans blanked in place, so that a link's text may still hold one.
std::string WithoutCodeSpans(const std::string& text) {
  std::string result = text;
  size_t open = result.find('`');
  while (open != std::string::npos) {
    const size_t close = result.find('`', open + 1);
    if (close == std::string::npos) break;
    for (size_t i = open; i <= close; ++i)
      if (result[i] != '\n') result[i] = ' ';
    open = result.find('`', close + 1);
  }
  return result;
}

// Keeps letters, digits, '-', '_' and any byte of a non-ASCII letter; drops
// the punctuation pages use in headings, dashes and quotes among them.
std::string DropPunctuation(const std::string& text) {
  static const char* const kWidePunctuation[] = {"\u2013", "\u2014", "\u2026", "\u00ab",
                                                 "\u00bb", "\u2018", "\u2019", "\u201c",
                                                 "\u201d"};
  std::string result;
  for (size_t i = 0; i < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      bool dropped = false;
      for (const char* wide : kWidePunctuation) {
        const std::string mark(wide);
        if (text.compare(i, mark.size(), mark) == 0) {
          i += mark.size();
          dropped = true;
          break;
        }
      }
      if (!dropped) result += text[i++];
      continue;
    }
    if (std::isalnum(byte) || byte == '-' || byte == '_' || byte == ' ')
      result += static_cast<char>(std::tolower(byte));
    ++i;
  }
  return result;
}

}  // namespace

std::vector<MarkdownLink> LinksOf(const std::string& page) {
  const std::vector<std::string> lines = ProseLines(page);
  std::string prose;
  std::vector<size_t> lineStarts;
  for (const std::string& line : lines) {
    lineStarts.push_back(prose.size());
    prose += line + "\n";
  }
  prose = WithoutCodeSpans(prose);
  // The text may run over lines; the target may not.
  static const std::regex kLink(R"(!?\[[^\]]*\]\(([^()\s]+)\))");
  std::vector<MarkdownLink> links;
  for (auto match = std::sregex_iterator(prose.begin(), prose.end(), kLink);
       match != std::sregex_iterator(); ++match) {
    const size_t at = static_cast<size_t>(match->position(1));
    int line = 0;
    while (static_cast<size_t>(line + 1) < lineStarts.size() &&
           lineStarts[static_cast<size_t>(line + 1)] <= at)
      ++line;
    links.push_back({line + 1, (*match)[1].str()});
  }
  return links;
}

std::string AnchorOf(const std::string& heading) {
  // Rendered text: a link's text stays, its target goes.
  static const std::regex kLinkInHeading(R"(\[([^\]]*)\]\([^)]*\))");
  std::string text = std::regex_replace(heading, kLinkInHeading, "$1");
  std::string anchor = DropPunctuation(text);
  for (char& c : anchor)
    if (c == ' ') c = '-';
  return anchor;
}

std::set<std::string> AnchorsOf(const std::string& page) {
  std::set<std::string> anchors;
  std::map<std::string, int> seen;
  static const std::regex kHeading(R"(^ {0,3}#{1,6}[ \t]+(.*?)[ \t#]*$)");
  for (const std::string& line : ProseLines(page)) {
    std::smatch match;
    if (!std::regex_match(line, match, kHeading)) continue;
    const std::string anchor = AnchorOf(match[1].str());
    const int repeats = seen[anchor]++;
    anchors.insert(repeats == 0 ? anchor : anchor + "-" + std::to_string(repeats));
  }
  return anchors;
}
