/*
 * Chooses how a file gets written from what was found at its name, and lets tests run a hook at
 * named moments of a write.
 */
#include "platform/file_writer.h"

#include "platform/writer_hook.h"

namespace platform {

namespace {
WriterHook hook = nullptr;
const char* momentName = nullptr;
}  // namespace

void SetWriterHookForTests(WriterHook newHook) { hook = newHook; }

const char* WriterMomentName() { return momentName; }

void ReachWriterMoment(WriterMoment moment, const char* name) {
  if (hook == nullptr) return;
  // The pointer is kept, not copied, and cleared after the hook, so WriterMomentName is null
  // outside it.
  momentName = name;
  hook(moment);
  momentName = nullptr;
}

WriteWay ChooseWay(const TargetFacts& facts, LinkRule links) {
  // Refusal comes first, so no kind or link rule can override it.
  if (facts.refused) return WayRefuse;
  switch (facts.kind) {
    case TargetAbsent:
      return WayCreate;
    case TargetFolder:
      return WayRefuse;
    case TargetOther:
      return WayInPlace;
    case TargetRegular:
      break;
  }
  // A new file would lose the other names, or the ACL and attributes.
  if (facts.severalNames) return links == LinksReplaced ? WayReplace : WayInPlace;
  return facts.ownAttributes ? WayInPlace : WayReplace;
}

}  // namespace platform
