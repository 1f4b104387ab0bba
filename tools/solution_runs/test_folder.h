#ifndef TOOLS_SOLUTION_RUNS_TEST_FOLDER_H_
#define TOOLS_SOLUTION_RUNS_TEST_FOLDER_H_

#include <string>
#include <vector>

#include "framework/message.h"

// The tests of a folder as the judge takes them: each regular NAME.in with
// its answer NAME.ans beside it, in the order of their names. An input
// without an answer is named on standard error, as tool, and not judged. A
// folder that cannot be read, or holds no test, is said there too, and
// gives false: judging nothing is no success.
bool FolderTests(const char* tool, const std::string& folder, Language language,
                 std::vector<std::string>* stems);

#endif  // TOOLS_SOLUTION_RUNS_TEST_FOLDER_H_
