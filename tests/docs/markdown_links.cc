#include "tests/docs/markdown_links.h"

#include <cctype>
#include <map>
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

// At text[open] == '[': the end of "[text](target)", with the target's
// place, or npos. The text may run over lines; the target may not.
size_t LinkEnd(const std::string& text, size_t open, size_t* targetStart) {
  const size_t close = text.find(']', open + 1);
  if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != '(')
    return std::string::npos;
  const size_t start = close + 2;
  size_t end = start;
  while (end < text.size() && text[end] != ')' && text[end] != '(' &&
         !std::isspace(static_cast<unsigned char>(text[end])))
    ++end;
  if (end == start || end >= text.size() || text[end] != ')') return std::string::npos;
  *targetStart = start;
  return end;
}

// A heading's text, or false for a line that is no heading: up to three
// blanks, one to six '#', a blank, the text less its closing '#'s.
bool HeadingText(const std::string& line, std::string* text) {
  size_t at = 0;
  while (at < line.size() && at < 3 && line[at] == ' ') ++at;
  const size_t hashes = at;
  while (at < line.size() && line[at] == '#') ++at;
  if (at == hashes || at - hashes > 6 || at >= line.size() ||
      (line[at] != ' ' && line[at] != '\t'))
    return false;
  size_t end = line.size();
  while (end > at && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '#'))
    --end;
  while (at < end && (line[at] == ' ' || line[at] == '\t')) ++at;
  *text = line.substr(at, end - at);
  return true;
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
  std::vector<MarkdownLink> links;
  size_t open = prose.find('[');
  while (open != std::string::npos) {
    size_t start = 0;
    const size_t end = LinkEnd(prose, open, &start);
    if (end == std::string::npos) {
      open = prose.find('[', open + 1);
      continue;
    }
    int line = 0;
    while (static_cast<size_t>(line + 1) < lineStarts.size() &&
           lineStarts[static_cast<size_t>(line + 1)] <= start)
      ++line;
    links.push_back({line + 1, prose.substr(start, end - start)});
    open = prose.find('[', end + 1);
  }
  return links;
}

std::string AnchorOf(const std::string& heading) {
  // Rendered text: a link's text stays, its target goes.
  std::string text;
  for (size_t i = 0; i < heading.size(); ++i) {
    size_t start = 0;
    const size_t end = heading[i] == '[' ? LinkEnd(heading, i, &start) : std::string::npos;
    if (end == std::string::npos) {
      text += heading[i];
      continue;
    }
    text += heading.substr(i + 1, start - 2 - (i + 1));
    i = end;
  }
  std::string anchor = DropPunctuation(text);
  for (char& c : anchor)
    if (c == ' ') c = '-';
  return anchor;
}

std::set<std::string> AnchorsOf(const std::string& page) {
  std::set<std::string> anchors;
  std::map<std::string, int> seen;
  for (const std::string& line : ProseLines(page)) {
    std::string text;
    if (!HeadingText(line, &text)) continue;
    const std::string anchor = AnchorOf(text);
    const int repeats = seen[anchor]++;
    anchors.insert(repeats == 0 ? anchor : anchor + "-" + std::to_string(repeats));
  }
  return anchors;
}
