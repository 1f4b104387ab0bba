#ifndef TOOLS_PATH_PICTURE_H_
#define TOOLS_PATH_PICTURE_H_

#include <string>

#include "tools/path_analysis.h"

// The board as an SVG picture that a browser opens as it is: the path drawn
// over it, the test's start and end marked, the failing step in red, and in
// each cell the numbers the die scored there. caption is UTF-8.
std::string PathPicture(const PathAnalysis& analysis, const std::string& caption);

#endif  // TOOLS_PATH_PICTURE_H_
