/*
 * Runs the checker within the tool's own process and turns its verdict into UTF-8 text.
 * LoadCheckFiles or HeldCheckFiles fills a CheckFiles; RunCheckerOn lends its bytes to a memory
 * platform, runs RunChecker there and returns the exit status, the verdict and what
 * KeptObservations gathered. PlaceOf and BytesAt lead from an offset back into the same files. An
 * output loaded from disk stays a stream, while the input and the answer are held whole.
 */
#include "tools/explanation/checker_in_process.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "die_path/check_die_path.h"
#include "die_path/run_checker.h"
#include "framework/check_observer.h"
#include "framework/reading_rules.h"
#include "platform/cp866.h"
#include "platform/memory/memory_platform.h"
#include "tools/jury_kit/in_process_run.h"
#include "tools/jury_kit/test_file.h"

namespace {

// Files are indexed in command line order: input 0, output 1, answer 2.
constexpr int kOutput = 1;

// A file the tool holds, lent to the machine as it is, never copied.
class HeldBytes final : public platform::StreamedBytes {
 public:
  explicit HeldBytes(const std::string& bytes) : bytes_(bytes) {}
  platform::ReadStatus ReadAt(int64_t offset, char* buffer, size_t capacity,
                              size_t* length) override {
    *length = bytes_.copy(buffer, capacity, static_cast<size_t>(offset));
    // Near the end copy gives fewer bytes than asked, which is still ReadOk: of 10 bytes, a read
    // of 8 at offset 6 gives 4. At offset 10 it gives none, the end. An offset beyond the size
    // makes copy throw.
    return *length == 0 ? platform::ReadEnd : platform::ReadOk;
  }
  int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }

 private:
  // A reference, so the string must outlive this object and the run that reads it.
  const std::string& bytes_;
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
  // Any role but the answer's is kept as the claimed length.
  void LengthRead(StreamRole role, int32_t length) override {
    (role == RoleAnswer ? kept_->jury : kept_->claimed) = length;
  }
  // The first argument is not kept: cells stand in the order in which they are reported.
  void CellRead(int32_t, int32_t letter, int32_t digit) override {
    kept_->cells.push_back(BoardCell{letter, digit});
  }
  void DieOn(int32_t, int32_t orientation, int32_t face, int32_t scored) override {
    kept_->dice.push_back({orientation, face, scored});
  }
  // The token's bytes are copied, so they stay readable after the run. A later fault would replace
  // an earlier one.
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

bool CheckFiles::PlaceOf(int i, int64_t offset, FilePlace* place) const {
  if (contents[i].has_value()) {
    const std::string& bytes = *contents[i];
    // An offset equal to the size is accepted: it is the place just after the last byte.
    if (offset < 0 || static_cast<size_t>(offset) > bytes.size()) return false;
    *place = Advanced(FilePlace(), bytes.data(), static_cast<size_t>(offset));
    return true;
  }
  // Only the output can be a stream; any other file without contents has no place to give.
  return i == kOutput && streamedOutput != nullptr && streamedOutput->PlaceOf(offset, place);
}

std::string CheckFiles::BytesAt(int i, int64_t offset, size_t count) const {
  if (contents[i].has_value()) {
    const std::string& bytes = *contents[i];
    if (offset < 0 || static_cast<size_t>(offset) > bytes.size()) return std::string();
    // substr cuts the count to what is left: of 5 bytes, 10 from offset 3 give 2. It would throw
    // on an offset beyond the size, hence the test above.
    return bytes.substr(static_cast<size_t>(offset), count);
  }
  if (i == kOutput && streamedOutput != nullptr) return streamedOutput->KeptBytes(offset, count);
  return std::string();
}

std::string ShownToken(TextView bytes) {
  std::string shown;
  for (size_t i = 0; i < bytes.length; ++i) {
    // Where char is signed, bytes from 128 up would be negative and pass for control bytes below
    // 32.
    const auto byte = static_cast<unsigned char>(bytes.data[i]);
    // A control byte, such as a line feed, appends the one '?' already here. For any other byte
    // the conversion fills the buffer and gives the length before append reads it.
    char encoded[3] = {'?'};
    shown.append(encoded, byte < 32 || byte == 127
                              ? 1
                              : platform::Utf8FromCp866(bytes.data[i], encoded));
  }
  return shown;
}

namespace {

// Text arrives as UTF-8 and is taken as it is; tokens and names are raw bytes and go through
// ShownToken.
class StringParts final : public Utf8Parts {
 public:
  void Text(TextView utf8) override { text.append(utf8.data, utf8.length); }
  void Token(TextView bytes) override { text += ShownToken(bytes); }
  void Name(TextView bytes) override { text += ShownToken(bytes); }

  std::string text;
};

}  // namespace

std::string Utf8Comment(const Comment& comment, Language language) {
  StringParts parts;
  comment.AppendUtf8(parts, language);
  return parts.text;
}

std::string Utf8Note(const JuryNote& note, Language language) {
  StringParts parts;
  note.AppendUtf8(parts, language);
  return parts.text;
}

std::string CheckerVerdict::Line(Language language) const {
  StringParts parts;
  verdict.AppendTextUtf8(parts, language);
  // Without a message no space is added, so the line ends with the verdict's own text.
  if (verdict.comment.message != nullptr) parts.text += ' ' + Utf8Comment(verdict.comment, language);
  return parts.text;
}

// A non-null answerInstead takes the place of the answer's contents for this run only, so one set
// of files can be judged against several answers.
CheckerVerdict RunCheckerOn(const CheckFiles& files, const std::string* answerInstead) {
  constexpr int kAnswer = 2;
  // The files as they were loaded, read only, and their three names as the
  // command line; a file named twice is one file, as on a disk.
  platform::MemoryPlatform machine;
  std::vector<HeldBytes> held;
  // The machine keeps pointers to these elements. Room for all of them up front keeps emplace_back
  // from moving them.
  held.reserve(CheckFiles::kCount);
  for (int i = 0; i < CheckFiles::kCount; ++i) {
    // The name is passed even when there are no bytes for it; the machine then has no such file,
    // and the checker meets it as missing.
    machine.arguments.push_back(files.names[i]);
    platform::StreamedBytes* bytes = nullptr;
    if (i == kAnswer && answerInstead != nullptr) {
      bytes = &held.emplace_back(*answerInstead);
    } else if (files.contents[i].has_value()) {
      bytes = &held.emplace_back(*files.contents[i]);
    } else if (i == kOutput && files.streamedOutput != nullptr) {
      bytes = files.streamedOutput.get();
    }
    // For a repeated name try_emplace finds the entry already there, and the later bytes are set
    // in it.
    if (bytes != nullptr) machine.files.try_emplace(files.names[i]).first->second.rest = bytes;
  }
  CheckerVerdict result;
  KeptObservations observer(&result.observed);
  const InProcessRun run = RunInProcess(machine, &observer, RunChecker);
  result.exitStatus = run.exitStatus;
  result.verdict = run.verdict;
  return result;
}

bool LoadCheckFiles(const char* input, const char* output, const char* answer,
                    CheckFiles* files, std::string* fault) {
  const char* names[CheckFiles::kCount] = {input, output, answer};
  for (int i = 0; i < CheckFiles::kCount; ++i) files->names[i] = names[i];
  // A folder, or one that cannot be opened, is missing to the checker.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(output, error);
  if (!error && !std::filesystem::is_directory(status)) {
    if (std::FILE* opened = std::fopen(output, "rb")) {
      uintmax_t size = 0;
      // Only a regular file has a size to ask for; a pipe, for one, keeps 0. The error is clear at
      // this point, so below it can only mean that file_size failed.
      if (std::filesystem::is_regular_file(status)) size = std::filesystem::file_size(output, error);
      files->streamedOutput =
          std::make_shared<StreamedOutput>(opened, error ? 0 : static_cast<int64_t>(size));
    }
  }
  for (int i : {0, 2}) {
    std::string bytes;
    const BoundedRead reading = ReadTestFile(names[i], &bytes);
    // Ends the loading with a message, unlike an unreadable file, which is only left without
    // contents. The files may be partly filled by then.
    if (reading == BoundedReadTooLarge) {
      *fault = names[i] + TestFileFault(reading);
      return false;
    }
    // One that cannot be read is missing to the checker too.
    if (reading == BoundedReadWhole) files->contents[i] = std::move(bytes);
  }
  return true;
}

// Here the output is held whole too, so no stream is set. The three names differ because
// RunCheckerOn stores the bytes by name.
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
