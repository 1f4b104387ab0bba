#include "tools/solution_runs/test_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tools/jury_kit/jury_message.h"
#include "tools/jury_kit/tool_texts.h"

bool FolderTests(const char* tool, const std::string& folder, Language language,
                 std::vector<std::string>* stems) {
  stems->clear();
  std::error_code error;
  // Stepped with the error kept, so that a folder failing midway is said,
  // not thrown.
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code typeError;
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".in") == 0 &&
        entry->is_regular_file(typeError))
      stems->push_back(name.substr(0, name.size() - 3));
  }
  if (error) {
    Complain(tool, folder + Say(language, texts::kTheFolderCannotBeRead) +
                       error.message() + ")");
    return false;
  }
  std::sort(stems->begin(), stems->end());
  // A test is an input with its answer; an input alone is named, not judged.
  std::erase_if(*stems, [&](const std::string& stem) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::path(folder) / (stem + ".ans"), ignored))
      return false;
    Complain(tool, (std::filesystem::path(folder) / (stem + ".in")).string() +
                       Say(language, texts::kNoAnsBesideItNot));
    return true;
  });
  if (stems->empty()) {
    Complain(tool, folder + Say(language, texts::kTheFolderHoldsNoTest));
    return false;
  }
  return true;
}
