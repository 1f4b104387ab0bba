#include "tools/jury_kit/tool_file.h"

#include <cerrno>
#include <mutex>

#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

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
  errno = 0;
  const platform::WriteOutcome outcome = platform::WriteFileSafely(
      name.c_str(), contents.data(), contents.size(), refused, written, links);
  writing.unlock();
  switch (outcome) {
    case platform::WriteDone:
      return true;
    case platform::WriteRefused:
      Complain(tool, name + Say(": это один из файлов теста, его менять нельзя",
                                ": it is one of the test's files, which must not change"));
      return false;
    case platform::WriteSharedKept:
      Complain(tool, name + Say(": у файла есть и другие имена или это ссылка, а новый файл "
                                "встать на его место здесь не может; ничего не изменено",
                                ": the file has other names, or the name is a link, and no "
                                "new file can take its place here; nothing was changed") +
                         SystemReason());
      return false;
    case platform::WriteFailed:
      break;
  }
  Complain(tool, name + Say(": не удалось записать файл", ": could not write the file") +
                     SystemReason());
  return false;
}
