#ifndef TOOLS_EXPLANATION_PATH_PICTURE_H_
#define TOOLS_EXPLANATION_PATH_PICTURE_H_

#include <string>

#include "tools/explanation/verdict_report.h"

// The board as an SVG picture that a browser opens as it is: a title with
// the verdict, the three lengths and the reason; the path drawn over the
// board, the test's start and end marked, the failing step in red, and in
// each cell the numbers the die scored there; and a legend for every mark
// drawn. Every text in it is escaped and valid UTF-8, whatever the files
// held.
std::string PathPicture(const ExplainedVerdict& explained);

// text as XML character data: markup characters escaped, control bytes and
// bytes that are no UTF-8 as '?'.
std::string XmlText(const std::string& text);

#endif  // TOOLS_EXPLANATION_PATH_PICTURE_H_
