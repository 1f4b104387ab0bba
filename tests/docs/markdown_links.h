#ifndef TESTS_DOCS_MARKDOWN_LINKS_H_
#define TESTS_DOCS_MARKDOWN_LINKS_H_

#include <set>
#include <string>
#include <vector>

// What a page links to and what its headings can be linked as, read the
// way GitHub renders a Markdown page: nothing inside code counts.

struct MarkdownLink {
  int line;
  std::string target;
};

// Inline links and images, outside code blocks and code spans.
std::vector<MarkdownLink> LinksOf(const std::string& page);

// The anchor GitHub gives a heading's text: lower case, punctuation dropped,
// each blank a hyphen.
std::string AnchorOf(const std::string& heading);

// Every heading's anchor; a repeated one gets -1, -2, … as on GitHub.
std::set<std::string> AnchorsOf(const std::string& page);

#endif  // TESTS_DOCS_MARKDOWN_LINKS_H_
