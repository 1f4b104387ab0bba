/*
 * Gives each test kind a fixed name and finds the kind again from it. The switch in CaseKindName
 * is the single table: lookup and listing both walk the kinds from 0 through it, so a changed name
 * reaches parsing and messages together.
 */
#include "tools/jury_kit/case_kind_names.h"

const char* CaseKindName(CaseKind kind) {
  // No default: a new kind without a name does not build.
  switch (kind) {
    case KindCorner: return "corner";
    case KindSameCell: return "same-cell";
    case KindPayingLoops: return "paying-loops";
    case KindCellLimit: return "cell-limit";
    case KindExtremeFaces: return "extreme-faces";
    case KindNearHighest: return "near-highest";
    case KindNearLowest: return "near-lowest";
    case KindAnywhere: return "anywhere";
    case KindDieModel: return "die-model";
    case KindFarDetour: return "far-detour";
    case KindPastCellLimit: return "past-cell-limit";
    case KindTinyAndHuge: return "tiny-and-huge";
  }
  // Reached only by a value that is no enumerator.
  return "?";
}

// The match is exact, case included; on false *kind keeps its value.
bool CaseKindNamed(const std::string& name, CaseKind* kind) {
  for (int32_t k = 0; k < kCaseKindCount; ++k) {
    if (name == CaseKindName(static_cast<CaseKind>(k))) {
      *kind = static_cast<CaseKind>(k);
      return true;
    }
  }
  return false;
}

std::string CaseKindNames() {
  std::string names;
  for (int32_t k = 0; k < kCaseKindCount; ++k)
    names += (k > 0 ? ", " : "") + std::string(CaseKindName(static_cast<CaseKind>(k)));
  return names;
}
