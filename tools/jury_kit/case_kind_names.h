#ifndef TOOLS_JURY_KIT_CASE_KIND_NAMES_H_
#define TOOLS_JURY_KIT_CASE_KIND_NAMES_H_

#include <string>

#include "tools/jury_kit/case_generator.h"

// The set's kinds by the names a jury types after --kind and reads in a
// set's record: "corner", "same-cell", ...
const char* CaseKindName(CaseKind kind);

// False when no kind has the name.
bool CaseKindNamed(const std::string& name, CaseKind* kind);

// Every name, in the set's order, comma-separated: for a message.
std::string CaseKindNames();

#endif  // TOOLS_JURY_KIT_CASE_KIND_NAMES_H_
