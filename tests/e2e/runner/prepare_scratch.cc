/*
 * Fills a scratch directory for one case: first the data files are copied, then the setup's steps
 * run over them in script order. A later step can therefore use what the copy or an earlier step
 * made. Each step sends the names it works on through one path check before touching the disk. The
 * first failure throws CaseBroken and leaves the rest undone.
 */
#include "prepare_scratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <string>
#include <variant>

#include "case_error.h"
#include "file_bytes.h"
#include "fill_pattern.h"
#include "test_support/unique_fd.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Turns a name from the setup into a path under scratch, or throws. For "a/b/c" it requires a and
// a/b to be real directories; c is not looked at, since it may not exist yet.
fs::path Confined(const fs::path& scratch, const std::string& name) {
  if (name.empty() || name.front() == '/')
    throw CaseBroken("setup names \"" + name + "\": give a path inside the scratch dir");
  fs::path relative(name);
  for (const fs::path& part : relative)
    if (part == "..") throw CaseBroken("setup names \"" + name + "\": \"..\" is not allowed");
  fs::path walked = scratch;
  // The empty name was refused above, so there is a first part and std::next is valid. lstat does
  // not follow links, so a symlink to a directory is refused as well.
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

[[noreturn]] void FailStep(const std::string& step, int error) {
  throw CaseBroken("setup " + step + ": " + ErrnoText(error));
}

// One overload for each kind of step; std::visit does not compile if a kind has none.
class StepRunner {
 public:
  explicit StepRunner(const fs::path& scratch) : scratch_(scratch) {}

  void operator()(const MakeDirectory& step) const {
    if (::mkdir(Confined(scratch_, step.path).c_str(), 0755) != 0)
      FailStep("mkdir " + step.path, errno);
  }
  void operator()(const MakeFifo& step) const {
    if (::mkfifo(Confined(scratch_, step.path).c_str(), 0644) != 0)
      FailStep("fifo " + step.path, errno);
  }
  void operator()(const MakeSymlink& step) const {
    if (::symlink(step.target.c_str(), Confined(scratch_, step.path).c_str()) != 0)
      FailStep("symlink " + step.path, errno);
  }
  void operator()(const SetMode& step) const {
    fs::path path = Confined(scratch_, step.path);
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) FailStep("mode " + step.path, errno);
    // chmod would change whatever the link points at, maybe outside.
    if (S_ISLNK(info.st_mode)) throw CaseBroken("setup mode " + step.path + ": is a symlink");
    if (::chmod(path.c_str(), step.mode) != 0) FailStep("mode " + step.path, errno);
  }
  void operator()(const GenerateFile& step) const {
    std::string prefix;
    // Read before the new file is created, so a missing prefix leaves no empty file behind.
    if (step.prefix_path)
      prefix = ReadCaseFile(Confined(scratch_, *step.prefix_path).string());
    fs::path path = Confined(scratch_, step.path);
    // O_EXCL makes an existing name an error, so a generate step cannot overwrite a data file.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid()) FailStep("generate " + step.path, errno);
    WriteGenerated(fd.get(), prefix, step.size, step.pattern, step.path);
  }

 private:
  // Only a reference: the path must outlive the runner, as PrepareScratch's parameter does.
  const fs::path& scratch_;
};

}  // namespace

void PrepareScratch(const CaseDefinition& definition, const SetupScript& setup,
                    const fs::path& scratch) {
  for (const std::string& name : definition.data_names) {
    std::error_code error;
    // Symlinks are copied as links, so a case can hold dangling ones on purpose.
    fs::copy(definition.folder / name, scratch / name,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) throw CaseBroken("cannot copy " + name + ": " + error.message());
  }
  StepRunner runner(scratch);
  for (const FileStep& step : setup.file_steps) std::visit(runner, step);
}

}  // namespace e2e
