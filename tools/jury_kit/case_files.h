#ifndef TOOLS_JURY_KIT_CASE_FILES_H_
#define TOOLS_JURY_KIT_CASE_FILES_H_

#include <string>

#include "tools/jury_kit/die_case.h"

// The files of a test as the tools write them; the checker reads them back.

// A cell as it is written: "a1".
std::string CellName(BoardCell cell);

// "a1 c3", a line break, the six face numbers, a line break.
std::string FormatCaseInput(const DieCase& test);

// The optimal length and a line break.
std::string FormatAnswer(int64_t length);

// The contestant's form: the length on one line, the cells on the next.
std::string FormatContestantOutput(const DiePath& path);

#endif  // TOOLS_JURY_KIT_CASE_FILES_H_
