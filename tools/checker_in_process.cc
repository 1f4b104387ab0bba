#include "tools/checker_in_process.h"

#include <vector>

#include "die_path/run_checker.h"
#include "framework/quit.h"
#include "framework/statuses.h"
#include "platform/cp866.h"
#include "platform/platform.h"
#include "util/whole_file.h"

namespace {

// Unwinds the checker's run back into RunCheckerOn when it ends the process.
struct RunEnded {
  int status;
};

// The checker's machine inside explain: the files as they were loaded, read
// only, and the three names as its command line. The verdict comes as a
// value, so nothing is shown, and nothing here reaches the disk.
class LoadedFilesMachine final : public platform::Console,
                                 public platform::Files,
                                 public platform::Process {
 public:
  explicit LoadedFilesMachine(const CheckFiles& files) : files_(files) {}

  void SetColour(platform::Colour) override {}
  void Write(const char*, size_t) override {}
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

// Keeps the verdict; the status is the one the checker ends with when it
// writes no result file.
class KeptVerdict final : public VerdictReporter {
 public:
  explicit KeptVerdict(Verdict* kept) : kept_(kept) {}
  int Report(const Verdict& verdict) override {
    *kept_ = verdict;
    return CheckExitStatus(verdict.code, false);
  }

 private:
  Verdict* kept_;
};

void AppendUtf8(std::string& out, const FixedString& text) {
  for (size_t i = 0; i < text.length(); ++i) {
    char encoded[3];
    out.append(encoded, platform::Utf8FromCp866(text[i], encoded));
  }
}

}  // namespace

std::string CheckerVerdict::Line(Language language) const {
  std::string line;
  AppendUtf8(line, verdict.Text(language));
  FixedString comment = verdict.comment.Text(language);
  if (!comment.empty()) {
    line += ' ';
    AppendUtf8(line, comment);
  }
  return line;
}

CheckerVerdict RunCheckerOn(const CheckFiles& files) {
  LoadedFilesMachine machine(files);
  CheckerVerdict result;
  KeptVerdict reporter(&result.verdict);
  platform::Install({&machine, &machine, &machine});
  InstallVerdictReporter(&reporter);
  try {
    RunChecker();
  } catch (const RunEnded& ended) {
    result.exitStatus = ended.status;
  }
  InstallVerdictReporter(nullptr);
  return result;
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
