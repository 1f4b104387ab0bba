// Runs the fuzz target over saved inputs without libFuzzer, so the seed
// corpus and any finding replay under the ordinary compiler and CTest.
// Arguments are files or directories of files; a broken rule aborts.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "util/whole_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// False when the input cannot be read: replaying nothing would pass it.
bool Replay(const fs::path& path) {
  // A path's own characters are wide on some systems; its string is not.
  std::string name = path.string();
  std::string bytes;
  if (!ReadWholeFile(name.c_str(), &bytes)) {
    std::fprintf(stderr, "fuzz_replay: cannot read %s\n", name.c_str());
    return false;
  }
  std::fprintf(stderr, "replay %s\n", name.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()),
                         bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    if (fs::is_directory(argv[i], error)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(argv[i])) {
        if (!entry.is_regular_file()) continue;
        if (!Replay(entry.path())) return 2;
        ++replayed;
      }
    } else if (fs::is_regular_file(argv[i], error)) {
      if (!Replay(argv[i])) return 2;
      ++replayed;
    } else {
      std::fprintf(stderr, "fuzz_replay: no such file or directory: %s\n",
                   argv[i]);
      return 2;
    }
  }
  // An empty or misnamed corpus must not pass as a green run.
  if (replayed == 0) {
    std::fprintf(stderr, "usage: fuzz_replay FILE_OR_DIRECTORY...\n");
    return 2;
  }
  std::printf("%d inputs replayed, every rule held\n", replayed);
  return 0;
}
