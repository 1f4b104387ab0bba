/*
 * Builds the directory a case runs in: the data entries are copied first, then the setup's steps
 * change modes and make directories, FIFOs and generated files. Each step passes its path through
 * Confined just before using it, and Confined wants the parent directories to exist already, so a
 * mkdir must be written before a step that works inside the new directory. A system call that
 * fails in a step ends the preparation with CaseBroken, leaving what was made so far in place.
 */
#include "case_scratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/posix/descriptors.h"
#include "util/whole_file.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Double space, lone CR, CR LF and LF CR all occur in one cycle.
constexpr std::string_view kBlankCycle = "  \t\r\n\t\n\r \n";

// The same request always gives the same bytes.
class PatternBytes {
 public:
  explicit PatternBytes(FillPattern pattern) : pattern_(pattern) {}

  // The position in the pattern carries over between calls, so the bytes do not depend on how the
  // output is cut into chunks.
  void Fill(char* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = Next();
  }

 private:
  char Next() {
    if (pattern_ == FillBlanks) return kBlankCycle[index_++ % kBlankCycle.size()];
    // xorshift64: every byte value, no short period, fixed seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<char>(state_ >> 56);
  }

  FillPattern pattern_;
  uint64_t index_ = 0;
  // Must not be zero: shifting and xoring zero gives zero again, and every junk byte would be 0.
  uint64_t state_ = 0x9E3779B97F4A7C15u;
};

[[noreturn]] void FailStep(const std::string& step, int error) {
  throw CaseBroken("setup " + step + ": " + std::strerror(error));
}

// write may take fewer bytes than offered, so the loop goes on with the remainder; an interrupted
// call is simply repeated.
void WriteAll(int fd, std::string_view bytes, const std::string& what) {
  while (!bytes.empty()) {
    ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) FailStep("generate " + what, errno);
    bytes.remove_prefix(static_cast<size_t>(count));
  }
}

void Generate(const fs::path& scratch, const FileStep& step) {
  std::string prefix;
  if (step.prefixPath) {
    std::string prefixName = Confined(scratch, *step.prefixPath).string();
    if (!ReadWholeFile(prefixName.c_str(), &prefix)) FailStep("generate " + step.path, errno);
  }
  // Keeps the unsigned subtraction below from wrapping round, and stops before the file is
  // created. A prefix of exactly the full size is allowed and leaves no pattern bytes.
  if (prefix.size() > step.size)
    throw CaseBroken("setup generate " + step.path + ": the prefix is longer than the size");
  fs::path path = Confined(scratch, step.path);
  // O_EXCL makes an existing name an error, so a step cannot overwrite a copied data file.
  platform::Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.valid()) FailStep("generate " + step.path, errno);
  WriteAll(fd.get(), prefix, step.path);
  PatternBytes bytes(step.pattern);
  std::vector<char> chunk(1 << 20);
  // With no prefix, 2500000 bytes go out as two chunks of 1048576 and one of 402848.
  for (uint64_t left = step.size - prefix.size(); left > 0;) {
    size_t count = left < chunk.size() ? static_cast<size_t>(left) : chunk.size();
    bytes.Fill(chunk.data(), count);
    WriteAll(fd.get(), std::string_view(chunk.data(), count), step.path);
    left -= count;
  }
}

void SetMode(const fs::path& scratch, const FileStep& step) {
  fs::path path = Confined(scratch, step.path);
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) FailStep("mode " + step.path, errno);
  // chmod would change whatever the link points at, maybe outside.
  if (S_ISLNK(info.st_mode)) throw CaseBroken("setup mode " + step.path + ": is a symlink");
  // Unlike the modes given at creation, this one is not cut by the umask. Taking write permission
  // from a directory can make later steps inside it fail.
  if (::chmod(path.c_str(), step.mode) != 0) FailStep("mode " + step.path, errno);
}

void Carry(const fs::path& scratch, const FileStep& step) {
  switch (step.kind) {
    case StepMode:
      SetMode(scratch, step);
      return;
    case StepDirectory:
      if (::mkdir(Confined(scratch, step.path).c_str(), 0755) != 0)
        FailStep("mkdir " + step.path, errno);
      return;
    case StepFifo:
      if (::mkfifo(Confined(scratch, step.path).c_str(), 0644) != 0)
        FailStep("fifo " + step.path, errno);
      return;
    case StepGenerate:
      Generate(scratch, step);
      return;
  }
}

}  // namespace

fs::path Confined(const fs::path& scratch, const std::string& name) {
  if (name.empty() || name.front() == '/')
    throw CaseBroken("setup names \"" + name + "\": give a path inside the scratch dir");
  fs::path relative(name);
  for (const fs::path& part : relative)
    if (part == "..") throw CaseBroken("setup names \"" + name + "\": \"..\" is not allowed");
  // Checks the parents only: for a/b/c it looks at a and a/b. The last part may not exist yet,
  // since a step may be about to create it; SetMode tests that part itself. lstat reports a
  // symlink as such, so even one leading to a directory is refused.
  fs::path walked = scratch;
  for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
    walked /= *part;
    struct stat info;
    if (::lstat(walked.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
      throw CaseBroken("setup names \"" + name + "\": " +
                       walked.lexically_relative(scratch).string() +
                       " is not a directory of the case");
  }
  return scratch / relative;
}

void PrepareScratch(const CaseFolder& folder, const fs::path& scratch) {
  for (const std::string& name : folder.dataNames) {
    std::error_code error;
    // Symlinks are copied as links, not followed, so Confined and SetMode can still recognise
    // them.
    fs::copy(folder.folder / name, scratch / name,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) throw CaseBroken("cannot copy " + name + ": " + error.message());
  }
  for (const FileStep& step : folder.fileSteps) Carry(scratch, step);
}

}  // namespace e2e
