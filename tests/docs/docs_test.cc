// The pages a reader is sent to: every relative link leads to a file and, in
// a page, to a heading; the commands and output they show are the real ones.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/docs/markdown_links.h"
#include "util/whole_file.h"

namespace {

namespace fs = std::filesystem;

// A failed read is recorded against the path, but the caller still gets a string and goes on;
// ASSERT_TRUE would need a void function.
std::string Contents(const fs::path& path) {
  std::string contents;
  EXPECT_TRUE(ReadWholeFile(path.string().c_str(), &contents)) << path;
  return contents;
}

// The slash and dot of files/validator.cpp vanish without leaving a hyphen, and a link keeps only
// its text. In the last row the dash goes but the blanks around it stay, hence two hyphens.
TEST(DocsAnchors, HeadingsTakeGitHubsAnchors) {
  const struct {
    const char* heading;
    const char* anchor;
  } cases[] = {
      {"Try it", "try-it"},
      {"A jury tool's set", "a-jury-tools-set"},
      {"Kattis, format 2025-09", "kattis-format-2025-09"},
      {"Polygon, and CMS and ejudge through it", "polygon-and-cms-and-ejudge-through-it"},
      {"The Polygon package's files/validator.cpp", "the-polygon-packages-filesvalidatorcpp"},
      {"`diepath-judge run`", "diepath-judge-run"},
      {"run_bench and [the floor](bench/floor.c)", "run_bench-and-the-floor"},
      {"Gen \u2014 then solve", "gen--then-solve"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnchorOf(c.heading), c.anchor) << c.heading;
}

// Both Usage headings yield usage whatever their level, so the second becomes usage-1. The last
// line is no heading because text follows its # directly.
TEST(DocsAnchors, ARepeatedHeadingIsNumberedAndCodeIsNoHeading) {
  const std::set<std::string> anchors =
      AnchorsOf("# Page\n\n## Usage ##\n\n```\n# not a heading\n```\n\n    # nor this\n\n"
                "### Usage\n#No heading without a blank\n");
  EXPECT_EQ(anchors, (std::set<std::string>{"page", "usage", "usage-1"}));
}

TEST(DocsLinkScan, LinksAreFoundOutsideCodeOnly) {
  const std::string page =
      "See [the page](doc/a.md#part) and ![a picture](b.svg).\n"
      "A [link whose text\nruns over a line](c.md), [`code` in text](d.md).\n"
      "`[in a span](no.md)` and https://example.org/ alone.\n"
      "\n"
      "    [in a block](no.md)\n"
      "\n"
      "```\n[fenced](no.md)\n```\n"
      "- a list item\n  [continued](e.md)\n";
  std::vector<std::pair<int, std::string>> found;
  for (const MarkdownLink& link : LinksOf(page)) found.emplace_back(link.line, link.target);
  const std::vector<std::pair<int, std::string>> wanted = {
      {1, "doc/a.md#part"}, {1, "b.svg"}, {3, "c.md"}, {3, "d.md"}, {12, "e.md"}};
  EXPECT_EQ(found, wanted);
}

// http:, mailto: and the like lead out of the tree.
bool HasScheme(const std::string& target) {
  size_t at = 0;
  while (at < target.size() &&
         (std::isalpha(static_cast<unsigned char>(target[at])) ||
          (at > 0 && (std::isdigit(static_cast<unsigned char>(target[at])) ||
                      target[at] == '+' || target[at] == '.' || target[at] == '-'))))
    ++at;
  return at > 0 && at < target.size() && target[at] == ':';
}

// The pages the README leads to, and the README itself.
std::vector<fs::path> Pages(const fs::path& root) {
  std::vector<fs::path> pages = {root / "README.md", root / "CONTRIBUTING.md"};
  // The iterator does not descend into subdirectories of doc, and it throws when doc is missing,
  // which fails the test.
  for (const fs::directory_entry& entry : fs::directory_iterator(root / "doc"))
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  return pages;
}

// Why the link leads nowhere, or nothing when it leads to a file and, for a
// page, to one of its headings.
std::string BrokenLink(const fs::path& root, const fs::path& page, const std::string& target) {
  const size_t hash = target.find('#');
  const std::string file = target.substr(0, hash);
  // A bare #part points into the page itself. Otherwise the path starts from the page's directory,
  // so ../README.md in doc/a.md folds to README.md at the root. A target with a leading slash
  // replaces that directory altogether.
  const fs::path resolved =
      file.empty() ? page : (page.parent_path() / file).lexically_normal();
  std::error_code error;
  if (!fs::exists(resolved, error)) return "no file " + resolved.string();
  // fs::relative resolves symlinks, so a file reached through one that leaves the tree counts as
  // outside although it exists.
  const std::string inside = fs::relative(resolved, root, error).string();
  if (error || inside.empty() || inside.rfind("..", 0) == 0)
    return resolved.string() + " is outside the source tree";
  // Without an anchor, existence is enough: a link to a directory passes.
  if (hash == std::string::npos) return "";
  const std::string anchor = target.substr(hash + 1);
  if (resolved.extension() != ".md") return "an anchor into " + resolved.string() + ", no page";
  if (AnchorsOf(Contents(resolved)).count(anchor) == 0)
    return "no heading #" + anchor + " in " + resolved.string();
  return "";
}

TEST(DocsPages, EveryRelativeLinkLeadsToAFileAndAHeading) {
  const fs::path root = SOURCE_DIR;
  int links = 0;
  for (const fs::path& page : Pages(root)) {
    for (const MarkdownLink& link : LinksOf(Contents(page))) {
      if (HasScheme(link.target)) continue;
      ++links;
      const std::string broken = BrokenLink(root, page, link.target);
      EXPECT_EQ(broken, "") << fs::relative(page, root).string() << ":" << link.line << ": "
                            << link.target;
    }
  }
  EXPECT_GT(links, 0) << "no relative link found: the scan itself is broken";
}

TEST(DocsPages, TheReadmesTestCommandIsTheOneCiRuns) {
  const fs::path root = SOURCE_DIR;
  // The one shown line that configures, builds and runs ctest.
  const std::string readme = "\n" + Contents(root / "README.md");
  std::string command;
  for (size_t at = readme.find("\n    cmake -S "); at != std::string::npos;
       at = readme.find("\n    cmake -S ", at + 1)) {
    const size_t end = readme.find('\n', at + 1);
    // at is the newline before the command, so the text starts 5 further on: with at 10 and end 60
    // it is 45 characters from 15. On a last line without a newline, npos takes the rest.
    const std::string line = readme.substr(at + 5, end == std::string::npos ? end : end - at - 5);
    // If several lines qualify, the last one wins.
    if (line.find(" ctest --test-dir ") != std::string::npos) command = line;
  }
  ASSERT_FALSE(command.empty()) << "README.md shows no command that builds and runs the tests";
  const std::string ci = Contents(root / ".ci/run");
  // The newlines around the command demand a whole line of .ci/run, unindented and with nothing
  // added.
  EXPECT_NE(("\n" + ci).find("\n" + command + "\n"), std::string::npos)
      << ".ci/run does not run the README's test command: " << command;
}

TEST(DocsPages, TheJuryPageShowsWhatExplainPrintsOnTheWrongExample) {
  const fs::path root = SOURCE_DIR;
  // The suite holds explain to explain.txt; the page shows it as a block.
  const std::string printed = Contents(root / "examples/wrong/explain.txt");
  // An empty file would make an empty block, which find reports as present in any page.
  ASSERT_FALSE(printed.empty());
  std::string block;
  size_t start = 0;
  while (start < printed.size()) {
    const size_t end = printed.find('\n', start);
    const size_t stop = end == std::string::npos ? printed.size() : end;
    // An empty line becomes four blanks, and the page has to hold them too. A last line without a
    // newline gets one.
    block += "    " + printed.substr(start, stop - start) + "\n";
    start = stop + 1;
  }
  EXPECT_NE(Contents(root / "doc/jury-tools.md").find(block), std::string::npos)
      << "doc/jury-tools.md does not show examples/wrong/explain.txt as it is";
}

}  // namespace
