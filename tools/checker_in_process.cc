#include "tools/checker_in_process.h"

#include <vector>

#include "die_path/run_checker.h"
#include "platform/platform.h"
#include "util/whole_file.h"

namespace {

// Unwinds the checker's run back into RunCheckerOn when it ends the process.
struct RunEnded {
  int status;
};

// The checker's machine inside explain: the files as they were loaded, read
// only, the three names as its command line, and the console as a captured
// standard output gets it. Nothing here reaches the disk.
class LoadedFilesMachine final : public platform::Console,
                                 public platform::Files,
                                 public platform::Process {
 public:
  explicit LoadedFilesMachine(const CheckFiles& files) : files_(files) {}

  std::string console;

  void SetColour(platform::Colour) override {}
  void Write(const char* data, size_t length) override {
    console.append(data, length);
  }
  void Tone() override {}
  void EndReport() override {}

  platform::OpenStatus OpenReadOnly(const char* path,
                                    platform::FileHandle* file) override {
    *file = platform::kNoFile;
    // A file named twice is one file, as on a disk.
    for (int i = 0; i < CheckFiles::kCount; ++i) {
      if (files_.names[i] != path || !files_.contents[i].has_value()) continue;
      open_.push_back({&*files_.contents[i], 0});
      *file = static_cast<platform::FileHandle>(open_.size() - 1);
      return platform::OpenOk;
    }
    return platform::OpenFailed;
  }
  platform::ReadStatus Read(platform::FileHandle file, char* buffer,
                            size_t capacity, size_t* length) override {
    OpenFile& open = open_.at(static_cast<size_t>(file));
    size_t count = open.bytes->copy(buffer, capacity, open.position);
    if (count == 0) return platform::ReadEnd;
    open.position += count;
    *length = count;
    return platform::ReadOk;
  }
  bool Size(platform::FileHandle file, int64_t* size) override {
    *size = static_cast<int64_t>(open_.at(static_cast<size_t>(file)).bytes->size());
    return true;
  }
  void Close(platform::FileHandle) override {}
  // The checker is given no result file.
  bool WriteResultFile(const char*, const char*, size_t) override { return false; }

  int ArgumentCount() override { return CheckFiles::kCount; }
  const char* Argument(int index) override {
    return files_.names[index].c_str();
  }
  const char* OwnPath() override { return ""; }
  [[noreturn]] void Exit(int status) override { throw RunEnded{status}; }

 private:
  struct OpenFile {
    const std::string* bytes;
    size_t position;
  };
  const CheckFiles& files_;
  std::vector<OpenFile> open_;
};

}  // namespace

CheckerVerdict RunCheckerOn(const CheckFiles& files) {
  LoadedFilesMachine machine(files);
  platform::Install({&machine, &machine, &machine});
  CheckerVerdict verdict;
  try {
    RunChecker();
  } catch (const RunEnded& ended) {
    verdict.exitStatus = ended.status;
  }
  verdict.console = machine.console;
  return verdict;
}

CheckFiles LoadCheckFiles(const char* input, const char* output, const char* answer) {
  CheckFiles files;
  const char* names[CheckFiles::kCount] = {input, output, answer};
  for (int i = 0; i < CheckFiles::kCount; ++i) {
    files.names[i] = names[i];
    std::string bytes;
    if (ReadWholeFile(names[i], &bytes)) files.contents[i] = std::move(bytes);
  }
  return files;
}
