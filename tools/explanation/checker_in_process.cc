#include "tools/explanation/checker_in_process.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "die_path/check_die_path.h"
#include "die_path/run_checker.h"
#include "framework/check_observer.h"
#include "framework/reading_rules.h"
#include "framework/quit.h"
#include "framework/statuses.h"
#include "platform/cp866.h"
#include "platform/platform.h"
#include "tools/jury_kit/test_file.h"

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

  ~LoadedFilesMachine() {
    // A failure ends the run with its files open.
    for (const OpenFile& open : open_)
      if (open.disk != nullptr) std::fclose(open.disk);
  }

  platform::OpenStatus OpenReadOnly(const platform::FileName& name,
                                    platform::FileHandle* file) override {
    const char* path = name.text;
    *file = platform::kNoFile;
    // A file named twice is one file, as on a disk.
    for (int i = 0; i < CheckFiles::kCount; ++i) {
      if (files_.names[i] != path) continue;
      OpenFile open;
      if (files_.contents[i].has_value()) {
        open.bytes = &*files_.contents[i];
        if (i == kOutput) open.rest = files_.outputRest.get();
      } else if (i == kOutput && files_.outputOnDisk) {
        open.disk = OpenOutputFile(files_.names[i]);
        if (open.disk == nullptr) continue;
      } else {
        continue;
      }
      open_.push_back(open);
      *file = static_cast<platform::FileHandle>(open_.size() - 1);
      return platform::OpenOk;
    }
    return platform::OpenFailed;
  }
  platform::ReadStatus Read(platform::FileHandle file, char* buffer,
                            size_t capacity, size_t* length) override {
    OpenFile& open = open_.at(static_cast<size_t>(file));
    size_t count = 0;
    if (open.bytes != nullptr) {
      count = open.bytes->copy(buffer, capacity, open.position);
      open.position += count;
    }
    std::FILE* stream = open.disk != nullptr ? open.disk : open.rest;
    if (count == 0 && stream != nullptr) {
      count = std::fread(buffer, 1, capacity, stream);
      if (count == 0 && std::ferror(stream)) return platform::ReadFailed;
    }
    if (count == 0) return platform::ReadEnd;
    *length = count;
    return platform::ReadOk;
  }
  bool Size(platform::FileHandle file, int64_t* size) override {
    const OpenFile& open = open_.at(static_cast<size_t>(file));
    *size = open.disk != nullptr ? DiskSize(files_.names[kOutput])
                                 : static_cast<int64_t>(open.bytes->size());
    return true;
  }
  void Close(platform::FileHandle file) override {
    OpenFile& open = open_.at(static_cast<size_t>(file));
    if (open.disk != nullptr) std::fclose(open.disk);
    open.disk = nullptr;
  }
  // The checker is given no result file.
  bool WriteResultFile(const platform::FileName&, const char*, size_t) override {
    return false;
  }

  int ArgumentCount() override { return CheckFiles::kCount; }
  const char* Argument(int index) override {
    return files_.names[index].c_str();
  }
  const char* OwnPath() override { return ""; }
  [[noreturn]] void Exit(int status) override { throw RunEnded{status}; }

 private:
  struct OpenFile {
    const std::string* bytes = nullptr;
    size_t position = 0;
    std::FILE* disk = nullptr;  // the output, read as the checker reads it
    std::FILE* rest = nullptr;  // what follows bytes, not owned
  };
  static constexpr int kOutput = 1;

  // Only for the checker's size probe; a device or a pipe has none.
  static int64_t DiskSize(const std::string& name) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(name, error);
    return error ? 0 : static_cast<int64_t>(size);
  }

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

// Keeps what the check tells. Room for the longest path is made before the
// run, so the check itself still allocates nothing.
class KeptObservations final : public CheckObserver {
 public:
  explicit KeptObservations(CheckObservations* kept) : kept_(kept) {
    kept_->cells.reserve(kMaxPathCells);
    kept_->dice.reserve(kMaxPathCells);
    kept_->faultToken.reserve(kWordCapacity);
  }
  void CellRead(int32_t, int32_t letter, int32_t digit) override {
    kept_->cells.push_back(BoardCell{letter, digit});
  }
  void DieOn(int32_t, int32_t orientation, int32_t face, int32_t scored) override {
    kept_->dice.push_back({orientation, face, scored});
  }
  void FaultFound(StreamRole role, int64_t offset, TextView token) override {
    kept_->faulted = true;
    kept_->faultRole = role;
    kept_->faultOffset = offset;
    kept_->faultToken.assign(token.data, token.length);
  }

 private:
  CheckObservations* kept_;
};

}  // namespace

std::string Utf8Text(const FixedString& text) {
  std::string utf8;
  for (size_t i = 0; i < text.length(); ++i) {
    char encoded[3];
    utf8.append(encoded, platform::Utf8FromCp866(text[i], encoded));
  }
  return utf8;
}

std::string CheckerVerdict::Line(Language language) const {
  std::string line = Utf8Text(verdict.Text(language));
  FixedString comment = verdict.comment.Text(language);
  if (!comment.empty()) line += ' ' + Utf8Text(comment);
  return line;
}

CheckerVerdict RunCheckerOn(const CheckFiles& files) {
  // The checker runs on the one machine installed: checks wanted by runs
  // going on at once take their turns.
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> turn(oneAtATime);
  LoadedFilesMachine machine(files);
  CheckerVerdict result;
  KeptVerdict reporter(&result.verdict);
  KeptObservations observer(&result.observed);
  platform::Install({&machine, &machine, &machine});
  InstallVerdictReporter(&reporter);
  InstallCheckObserver(&observer);
  try {
    RunChecker();
  } catch (const RunEnded& ended) {
    result.exitStatus = ended.status;
  }
  InstallCheckObserver(nullptr);
  InstallVerdictReporter(nullptr);
  return result;
}

std::FILE* OpenOutputFile(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return nullptr;
  return std::fopen(name.c_str(), "rb");
}

namespace {

// Enough for any output a contestant's program pipes in without padding it
// with megabytes of blanks; beyond it the analysis sees only this much.
constexpr size_t kHeldOutputBytes = size_t{1} << 20;

// False for a regular file, a folder or none at all: those are opened where
// they are read.
bool HoldOutputPrefix(const char* output, CheckFiles* files) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(output, error);
  if (error || std::filesystem::is_regular_file(status) ||
      std::filesystem::is_directory(status))
    return false;
  std::FILE* opened = std::fopen(output, "rb");
  if (opened == nullptr) return false;
  std::shared_ptr<std::FILE> stream(opened, &std::fclose);
  std::string held(kHeldOutputBytes, '\0');
  held.resize(std::fread(held.data(), 1, held.size(), stream.get()));
  files->contents[1] = std::move(held);
  if (!std::feof(stream.get()) && !std::ferror(stream.get())) files->outputRest = stream;
  return true;
}

}  // namespace

bool LoadCheckFiles(const char* input, const char* output, const char* answer,
                    CheckFiles* files, std::string* fault) {
  const char* names[CheckFiles::kCount] = {input, output, answer};
  for (int i = 0; i < CheckFiles::kCount; ++i) files->names[i] = names[i];
  if (!HoldOutputPrefix(output, files)) files->outputOnDisk = true;
  for (int i : {0, 2}) {
    std::string bytes;
    const BoundedRead reading = ReadTestFile(names[i], &bytes);
    if (reading == BoundedReadTooLarge) {
      *fault = names[i] + TestFileFault(reading);
      return false;
    }
    // One that cannot be read is missing to the checker too.
    if (reading == BoundedReadWhole) files->contents[i] = std::move(bytes);
  }
  return true;
}

CheckFiles HeldCheckFiles(std::string input, std::string output, std::string answer) {
  CheckFiles files;
  files.names[0] = "input.txt";
  files.names[1] = "output.txt";
  files.names[2] = "answer.txt";
  files.contents[0] = std::move(input);
  files.contents[1] = std::move(output);
  files.contents[2] = std::move(answer);
  return files;
}
