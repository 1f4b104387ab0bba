// diepath-check-testlib reaches diepath-check's verdict on every end-to-end
// case: each case is laid out and run as the e2e runner runs the native
// checker, and testlib's exit status must name the verdict the case expects
// of diepath-check (its status, or with a result file the file's
// .Result Number).
// Usage: testlib_case_agreement [--dynamic] [--launcher PROGRAM [ARG...] --]
//   TESTLIB CASES_DIR
// --dynamic: the program is not static, so the loader and a sanitizer's
// runtime need descriptors and stack of their own: the cases that take
// those away are skipped, as the e2e suite skips them for such a build.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/posix/scratch_folder.h"
#include "platform/posix/descriptors.h"
#include "tests/e2e/runner/case_folder.h"
#include "tests/e2e/runner/case_scratch.h"
#include "tests/e2e/runner/checker_launch.h"

namespace {

namespace fs = std::filesystem;

// Cases whose native failure is its result file's, which testlib's shorter
// one escapes.
struct OwnVerdict {
  const char* name;
  int status;
};
constexpr OwnVerdict kOwnVerdicts[] = {
    // "ok" fits in the 30 bytes that the native's three lines pass.
    {"result_file_over_size_limit_keeps_old_verdict", 0},
};

// testlib's status for the verdict the case expects of diepath-check; -1
// for one it cannot name.
int TestlibStatusOf(const e2e::CaseFolder& folder) {
  for (const OwnVerdict& own : kOwnVerdicts)
    if (folder.folder.filename() == own.name) return own.status;
  switch (folder.expectedStatus) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 3;
    case 0: break;
    default: return -1;
  }
  if (!folder.expectedResult) return 0;
  const std::string key = ".Result Number = ";
  if (!folder.expectedResult->starts_with(key)) return -1;
  char code = (*folder.expectedResult)[key.size()];
  return code >= '0' && code <= '2' ? code - '0' : -1;
}

// Empty when testlib agrees; else what it did.
std::string Disagreement(const e2e::RunnerOptions& options, bool dynamic,
                         const fs::path& path) {
  e2e::CaseFolder folder = e2e::LoadCase(path);
  if (dynamic && (folder.descriptorLimit || folder.stackLimit))
    throw e2e::CaseSkipped("limits for a static program");
  int wanted = TestlibStatusOf(folder);
  if (wanted < 0) return "the case's verdict has no testlib status";
  if (folder.posixOnly && !options.launcher.empty())
    throw e2e::CaseSkipped("posix-only");
  if (folder.unprivileged && ::geteuid() != 0) throw e2e::CaseSkipped("unprivileged");
  ScratchFolder scratch("testlib-" + path.filename().string());
  if (scratch.path().empty()) throw e2e::CaseBroken(scratch.error());
  if (folder.unprivileged && ::chown(scratch.path().c_str(), kNobody, kNobody) != 0)
    throw e2e::CaseSkipped("cannot hand the scratch dir to user nobody");
  e2e::PrepareScratch(folder, scratch.path());
  platform::Descriptor dir(::open(scratch.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const ChildOutcome& outcome : e2e::LaunchChecker(options, folder, scratch.path(), dir.get())) {
    if (outcome.end != ChildExited || outcome.exitStatus != wanted)
      return "exit status " + std::to_string(outcome.exitStatus) + ", testlib's for the case is " +
             std::to_string(wanted) + "; standard error: " + outcome.standardError;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  e2e::RunnerOptions options;
  int i = 1;
  bool dynamic = i < argc && std::string(argv[i]) == "--dynamic";
  if (dynamic) ++i;
  if (i < argc && std::string(argv[i]) == "--launcher") {
    while (++i < argc && std::string(argv[i]) != "--") options.launcher.push_back(argv[i]);
    ++i;
  }
  if (argc - i != 2 || (!options.launcher.empty() && options.launcher[0].find('/') == std::string::npos)) {
    std::cerr << "usage: testlib_case_agreement [--dynamic] [--launcher /PROGRAM [ARG...] --] "
                 "TESTLIB CASES_DIR\n";
    return 2;
  }
  options.checker = fs::absolute(argv[i]).string();
  std::vector<fs::path> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(argv[i + 1]))
    if (entry.is_directory()) cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  int agreed = 0, differed = 0, skipped = 0;
  for (const fs::path& path : cases) {
    std::string finding;
    try {
      finding = Disagreement(options, dynamic, path);
    } catch (const e2e::CaseSkipped&) {
      ++skipped;
      continue;
    } catch (const std::exception& error) {
      finding = std::string("could not be run: ") + error.what();
    }
    if (finding.empty()) {
      ++agreed;
    } else {
      ++differed;
      std::cout << "DIFFERS " << path.filename().string() << ": " << finding << "\n";
    }
  }
  std::cout << agreed << " cases agree, " << differed << " differ, " << skipped << " skipped\n";
  // A run that compared little proves little.
  return differed == 0 && agreed >= 40 ? 0 : 1;
}
