// The writer's cut of a name into the folder it opens and the last part it
// makes there: whatever the name, the parts are the name's own bytes, and
// they lead where the name leads.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/file_name_parts.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_file_name_parts: broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte, when there is one, sets the longest last part taken.
  const size_t lastMost = size == 0 ? 255 : data[0] % 64 + 1;
  const std::string_view name(reinterpret_cast<const char*>(data) + (size > 0),
                              size - (size > 0));
  platform::FileNameParts parts = {};
  const platform::NameSplit split =
      platform::SplitFileName(name.data(), name.size(), lastMost, &parts);
  const size_t slash = name.rfind('/');
  const std::string_view last =
      slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (last.empty()) {
    Expect(split == platform::SplitNamesAFolder, "a name ending in '/' is a folder's");
    return 0;
  }
  if (last.size() > lastMost) {
    Expect(split == platform::SplitLastTooLong, "a last part too long is refused");
    return 0;
  }
  Expect(split == platform::SplitDone, "any other name is cut");
  Expect(parts.lastStart + parts.lastLength == name.size() &&
             name.substr(parts.lastStart) == last,
         "the last part is everything after the last '/'");
  if (slash == std::string_view::npos) {
    Expect(parts.folderLength == 0, "a name without '/' lies in the current folder");
    return 0;
  }
  const std::string_view folder = name.substr(0, parts.folderLength);
  // The root's own '/' may be the last one.
  Expect(!folder.empty() && parts.folderLength <= std::max<size_t>(slash, 1),
         "a name with '/' has a folder before its last '/'");
  Expect(folder == "/" || folder.back() != '/',
         "the folder keeps no '/' at its end, but the root's own");
  Expect(name.substr(parts.folderLength, parts.lastStart - parts.folderLength)
                 .find_first_not_of('/') == std::string_view::npos,
         "only '/' lies between the folder and the last part");
  Expect(folder != "/" || name.find_first_not_of('/') == parts.lastStart,
         "the root is the folder only of a name in the root");
  return 0;
}
