/*
 * Keeps the identities of files a tool must not overwrite, and writes its output under that guard.
 * Files are matched by volume and index, so another name for the same file is still recognised.
 * WriteToolFile turns the writer's outcome into true, or into a complaint and false.
 */
#include "tools/jury_kit/tool_file.h"

#include <cerrno>
#include <mutex>

#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

// A name that cannot be identified adds nothing and reports nothing.
void ToolFiles::AddNamed(const char* name) {
  platform::FileIdentity identity;
  if (platform::IdentifyFile(name, &identity)) Add(identity);
}

bool ToolFiles::Holds(uint64_t volume, uint64_t index) const {
  for (const platform::FileIdentity& file : files_) {
    if (file.volume == volume && file.index == index) return true;
  }
  return false;
}

bool WriteToolFile(const char* tool, const std::string& name,
                   const std::string& contents, const platform::FileSet& refused,
                   platform::FileIdentity* written, platform::LinkRule links) {
  // The checker's writer keeps the names it works on in static storage, and
  // the judge writes from several threads: one write at a time, or two
  // would swap names.
  static std::mutex writerInUse;
  std::unique_lock<std::mutex> writing(writerInUse);
  // errno keeps its value until something sets it, so a leftover from an earlier call is cleared
  // before the write.
  errno = 0;
  const platform::WriteOutcome outcome = platform::WriteFileSafely(
      name.c_str(), contents.data(), contents.size(), refused, written, links);
  // Unlocked before any complaint, so a slow standard error holds up no other thread's write.
  writing.unlock();
  switch (outcome) {
    case platform::WriteDone:
      return true;
    case platform::WriteRefused:
      Complain(tool, name + Say(texts::kItIsOneOfThe));
      return false;
    case platform::WriteSharedKept:
      Complain(tool, name + Say(texts::kTheFileHasOtherNames) +
                         SystemReason());
      return false;
    // Leaves the switch for the general complaint below.
    case platform::WriteFailed:
      break;
  }
  Complain(tool, name + Say(texts::kCouldNotWriteTheFile) +
                     SystemReason());
  return false;
}
