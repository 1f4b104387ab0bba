// Runs the fuzz target over saved inputs without libFuzzer, so the seed
// corpus and any finding replay under the ordinary compiler and CTest.
// Arguments are files or directories of files; a broken rule aborts.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

void Replay(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  std::fprintf(stderr, "replay %s\n", path.string().c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()),
                         bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    if (fs::is_directory(argv[i], error)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(argv[i])) {
        if (!entry.is_regular_file()) continue;
        Replay(entry.path());
        ++replayed;
      }
    } else if (fs::is_regular_file(argv[i], error)) {
      Replay(argv[i]);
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
