/*
 * Builds the text that tells a reader where two byte strings first part. DescribeDifference finds
 * the offset and passes it to ShowSide once for each side; ShowSide splits its bytes into lines,
 * picks a window around the line that holds the offset and prints it escaped, with a caret under
 * the byte. AppendEscaped does the escaping for both the plain view and the code page 866 reading.
 */
#include "byte_diff.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "test_support/cp866.h"

namespace e2e {
namespace {

constexpr size_t kLinesBeforeDifference = 3;
constexpr size_t kShownLines = 24;
constexpr size_t kShownLineBytes = 100;
constexpr size_t kQuotedBytes = 400;

void AppendEscaped(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\\': out += "\\\\"; return;
    case '"': out += "\\\""; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    case '\n': out += "\\n"; return;
    default: break;
  }
  if (byte >= 0x20 && byte < 0x7F) {
    out += static_cast<char>(byte);
    return;
  }
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(byte));
  out += text;
}

// Code page 866 letters as UTF-8 for the reader; anything else escaped.
std::string ReadAsCp866(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    unsigned char byte = static_cast<unsigned char>(c);
    uint32_t code = Cp866Letter(byte);
    if (code == 0) {
      AppendEscaped(out, byte);
      continue;
    }
    // Two bytes of UTF-8 reach from U+0080 to U+07FF, which takes in the Cyrillic letters: U+0410
    // becomes 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

bool HasHighBytes(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

struct Line {
  size_t start;
  std::string_view bytes;  // with its \n, if it has one
};

// The pieces join up to the input again, so start offsets and sizes can be compared with a byte
// offset: "a\nb" gives {0, "a\n"} and {2, "b"}. Empty input gives no lines.
std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    lines.push_back(Line{start, bytes.substr(start, end - start)});
    start = end;
  }
  return lines;
}

// Needs at least one line, or size() - 1 would wrap around; ShowSide returns early on empty bytes
// for that reason.
size_t LineHolding(const std::vector<Line>& lines, size_t offset) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (offset < lines[i].start + lines[i].bytes.size()) return i;
  return lines.size() - 1;  // the difference is that this side ends here
}

void ShowSide(std::string& out, const char* label, std::string_view bytes, size_t difference) {
  out += "  " + std::string(label) + " (" + std::to_string(bytes.size()) + " bytes):\n";
  if (bytes.empty()) {
    out += "    (nothing)\n";
    return;
  }
  std::vector<Line> lines = SplitLines(bytes);
  size_t marked = LineHolding(lines, difference);
  size_t first = marked > kLinesBeforeDifference ? marked - kLinesBeforeDifference : 0;
  size_t last = std::min(lines.size(), first + kShownLines);
  if (first > 0) out += "    ... " + std::to_string(first) + " lines before\n";
  for (size_t i = first; i < last; ++i) {
    const Line& line = lines[i];
    size_t column = i == marked ? difference - line.start : 0;
    size_t begin = 0;
    // A long line is cut to 100 bytes with about a third of them before the difference, but never
    // starting so late that the window runs past the end. For 300 bytes and column 290, min(257,
    // 200) starts it at 200.
    if (line.bytes.size() > kShownLineBytes && column > kShownLineBytes / 3)
      begin = std::min(column - kShownLineBytes / 3, line.bytes.size() - kShownLineBytes);
    std::string_view shown = line.bytes.substr(begin, kShownLineBytes);
    std::string lead = std::string("    ") + (begin > 0 ? "...\"" : "\"");
    out += lead + Escaped(shown) + "\"";
    if (begin + shown.size() < line.bytes.size()) out += "...";
    out += "\n";
    if (i == marked) {
      // Measured on the escaped text, since one byte can print as up to four characters. When this
      // side has ended, the caret lands just after its last byte.
      size_t indent = lead.size() + Escaped(shown.substr(0, column - begin)).size();
      out += std::string(indent, ' ') + "^ byte " + std::to_string(difference) + "\n";
    }
    if (HasHighBytes(shown)) out += "    = " + ReadAsCp866(shown) + "\n";
  }
  if (last < lines.size()) out += "    ... " + std::to_string(lines.size() - last) + " more lines\n";
}

}  // namespace

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (char c : bytes) AppendEscaped(out, static_cast<unsigned char>(c));
  return out;
}

std::string DescribeDifference(std::string_view expected, std::string_view actual) {
  // Stops at the end of the shorter side, so "ab" against "abc" differs at byte 2. Equal inputs
  // give their common size.
  auto mismatch = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  size_t difference = static_cast<size_t>(mismatch.first - expected.begin());
  std::string out = "first difference at byte " + std::to_string(difference) + "\n";
  ShowSide(out, "expected", expected, difference);
  ShowSide(out, "actual", actual, difference);
  return out;
}

std::string Quoted(std::string_view bytes) {
  std::string shown = "\"" + Escaped(bytes.substr(0, kQuotedBytes)) + "\"";
  if (bytes.size() > kQuotedBytes) shown += "... (" + std::to_string(bytes.size()) + " bytes)";
  return shown;
}

}  // namespace e2e
