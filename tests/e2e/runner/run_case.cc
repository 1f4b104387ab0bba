/*
 * Runs one case from its folder to a verdict. The case and its setup are read, a scratch directory
 * is prepared, and its state is recorded before the checker starts in it. Afterwards the exit, the
 * console output, the result file and every other file are checked in turn, each check adding to
 * one shared list of findings. An empty list means the case passed. Conditions that prevent a
 * proper run travel as exceptions and become verdicts at the outer edge.
 */
#include "run_case.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>
#include <utility>

#include "byte_diff.h"
#include "case_definition.h"
#include "case_error.h"
#include "file_bytes.h"
#include "file_state.h"
#include "prepare_scratch.h"
#include "setup_script.h"
#include "test_support/child_process.h"
#include "test_support/scratch_directory.h"
#include "test_support/unique_fd.h"

namespace e2e {
namespace {

// Counts raw bytes before escaping, so the text shown can be longer.
constexpr size_t kShownUnexpectedBytes = 400;

using Identity = std::pair<dev_t, ino_t>;

// Later assignments replace earlier ones of the same name, so a case can also replace the default
// PATH.
std::vector<std::string> CheckerEnvironment(const SetupScript& setup) {
  // A fixed environment: nothing of the runner's or CI's leaks in.
  std::vector<std::string> environment{"PATH=/usr/bin:/bin"};
  for (const std::string& assignment : setup.environment) {
    // The name keeps its '=': "PATH=" matches "PATH=/bin" but not "PATHS=x". This needs an '=' in
    // every assignment, which ParseSetup ensures; without one, npos + 1 is 0 and the empty name
    // would match and erase all entries.
    std::string name = assignment.substr(0, assignment.find('=') + 1);
    std::erase_if(environment, [&name](const std::string& old) { return old.starts_with(name); });
    environment.push_back(assignment);
  }
  return environment;
}

std::string SignalText(int signal_number) {
  const char* abbreviation = ::sigabbrev_np(signal_number);
  const char* description = ::strsignal(signal_number);
  return std::to_string(signal_number) + " (SIG" + (abbreviation ? abbreviation : "?") + ", " +
         (description ? description : "?") + ")";
}

// Ends that say something about the checker become findings. Ends where it never got going throw,
// so the caller does not go on to compare output that was never produced.
void CheckEnd(const ChildOutcome& outcome, int expected_status, std::chrono::seconds timeout,
              std::vector<std::string>& findings) {
  switch (outcome.end) {
    case ChildTimedOut:
      findings.push_back("the checker did not finish within " + std::to_string(timeout.count()) +
                         " s and was killed");
      return;
    case ChildSignalled:
      findings.push_back("the checker was killed by signal " + SignalText(outcome.signal) +
                         (outcome.coreDumped ? ", core dumped" : "") +
                         "; expected exit status " + std::to_string(expected_status));
      return;
    case ChildExited:
      if (outcome.exitStatus != expected_status)
        findings.push_back("exit status " + std::to_string(outcome.exitStatus) + ", expected " +
                           std::to_string(expected_status));
      return;
    case ChildNobodyRefused:
      throw CaseSkipped(outcome.startFailure);
    case ChildNoTerminal:
      throw CaseSkipped("no pseudo-terminal to be had: " + outcome.startFailure);
    case ChildStartFailed:
      throw CaseBroken(outcome.startFailure);
  }
}

// Of 1000 bytes the first 400 are shown, followed by "... (1000 bytes)"; up to 400 are shown
// whole.
std::string ShortEscaped(std::string_view bytes) {
  std::string shown = "\"" + Escaped(bytes.substr(0, kShownUnexpectedBytes)) + "\"";
  if (bytes.size() > kShownUnexpectedBytes)
    shown += "... (" + std::to_string(bytes.size()) + " bytes)";
  return shown;
}

// As the checker, started there, takes the name.
std::string InScratch(const std::string& scratch, const std::string& name) {
  return (std::filesystem::path(scratch) / name).string();
}

// The state of the result name before the run. Both views are kept because a checker can replace a
// symlink or write through it, and each shows in only one of them.
struct ResultBefore {
  std::string name;
  FileState entry;    // the name itself, a symlink perhaps
  FileState reached;  // what it leads to
};

// Judges the result file under one of three rules: expected, so it must hold the right bytes; not
// expected and absent before, so it must still be absent; not expected but present before, so it
// must be unchanged.
void CheckResult(int dir_fd, const std::string& scratch, const ResultBefore& before,
                 const std::optional<std::string>& expected,
                 std::vector<std::string>& findings) {
  const std::string quoted = "result file \"" + before.name + "\"";
  FileState entry = StateAt(dir_fd, before.name, false);
  FileState reached = StateAt(dir_fd, before.name, true);
  // Only what the name leads to counts here, so a result written through a symlink is accepted.
  // Existence and type are tested first, so that just a regular file is read.
  if (expected) {
    if (!reached.exists) {
      findings.push_back(quoted + " was not written");
    } else if (!S_ISREG(reached.mode)) {
      findings.push_back(quoted + " is not a regular file");
    } else if (std::string bytes = ReadCaseFile(InScratch(scratch, before.name)); bytes != *expected) {
      findings.push_back(quoted + " differs from expected_result: " +
                         DescribeDifference(*expected, bytes));
    }
    return;
  }
  // The entry is tested rather than its target, so a new dangling symlink counts as made too.
  if (!before.entry.exists) {
    if (!entry.exists) return;
    std::string what = quoted + " was made, though the case expects none";
    if (S_ISREG(reached.mode)) what += ": " + ShortEscaped(ReadCaseFile(InScratch(scratch, before.name)));
    findings.push_back(what);
    return;
  }
  std::string change = DescribeChange(before.entry, entry);
  // An untouched link can still have been written through, so its target is compared as well.
  if (change.empty() && S_ISLNK(before.entry.mode)) change = DescribeChange(before.reached, reached);
  if (!change.empty())
    findings.push_back(quoted + " was there before the run and must be left alone, but: " + change);
}

// Reports case files that changed or vanished, then names that are new. The result file is left
// out, as CheckResult has judged it.
void CheckDataFiles(const TreeState& before, const TreeState& after,
                    const std::set<Identity>& result_identities,
                    std::vector<std::string>& findings) {
  // Goes by device and inode, not by name: the result can also appear in the tree as a symlink's
  // target or a hard link, under a name the arguments do not mention.
  auto is_result = [&result_identities](const FileState& state) {
    return result_identities.count({state.device, state.inode}) != 0;
  };
  for (const auto& [name, state] : before) {
    if (is_result(state)) continue;
    auto now = after.find(name);
    std::string change = now == after.end() ? "is gone" : DescribeChange(state, now->second);
    if (!change.empty()) findings.push_back("case file \"" + name + "\" " + change);
  }
  for (const auto& [name, state] : after)
    if (!before.count(name) && !is_result(state))
      findings.push_back("the checker made \"" + name + "\", which is no result file");
}

// A missing file has no identity; adding its fields could excuse some unrelated entry.
void AddIdentity(std::set<Identity>& identities, const FileState& state) {
  if (state.exists) identities.insert({state.device, state.inode});
}

CaseVerdict RunPreparedCase(const RunnerOptions& options, const std::filesystem::path& folder) {
  CaseDefinition definition = LoadCase(folder);
  // Parsed before the scratch dir exists, so a faulty setup leaves nothing to remove.
  SetupScript setup = ParseSetup(definition.setup_text);
  if (setup.unprivileged && ::geteuid() != 0)
    throw CaseSkipped("setup says unprivileged: the runner must be root to run the checker as "
                      "user nobody");
  ScratchDirectory scratch("e2e-" + folder.filename().string());
  if (scratch.path().empty()) throw CaseBroken(scratch.error());
  if (options.keep_scratch) scratch.Keep();
  // The checker may make its result file here, and nothing else of the case.
  if (setup.unprivileged && ::chown(scratch.path().c_str(), kNobody, kNobody) != 0)
    throw CaseSkipped("cannot hand the scratch dir to user nobody: " + ErrnoText(errno));
  PrepareScratch(definition, setup, scratch.path());
  UniqueFd dir(::open(scratch.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) throw CaseBroken("cannot open the scratch dir: " + ErrnoText(errno));

  std::optional<ResultBefore> result;
  // The fourth argument names the result file; a case with fewer has none, and then each change in
  // the tree is a finding.
  if (definition.arguments.size() >= 4) {
    const std::string& name = definition.arguments[3];
    result = ResultBefore{name, StateAt(dir.get(), name, false), StateAt(dir.get(), name, true)};
  }
  // Taken after the setup and right before the run, so the setup's own files count as given and
  // later differences are the checker's.
  TreeState tree_before = StateOfTree(dir.get());

  ChildRequest request;
  // The program's own path comes first, as argv expects, so the case's arguments[3] ends up at
  // index 4.
  request.arguments = {options.checker};
  request.arguments.insert(request.arguments.end(), definition.arguments.begin(),
                           definition.arguments.end());
  request.environment = CheckerEnvironment(setup);
  request.workingDirectory = dir.get();
  // ParseSetup refuses a terminal together with another console setting, so this choice overrides
  // nothing the case asked for.
  request.console = setup.terminal ? ConsoleTerminal : setup.console;
  request.asNobody = setup.unprivileged;
  request.timeout = options.timeout;
  ChildOutcome outcome = RunChild(request);

  CaseVerdict verdict;
  std::vector<std::string>& findings = verdict.findings;
  CheckEnd(outcome, definition.expected_status, options.timeout, findings);
  if (outcome.standardOutput != definition.expected_stdout)
    findings.push_back("standard output differs from expected_stdout: " +
                       DescribeDifference(definition.expected_stdout, outcome.standardOutput));
  if (!outcome.standardError.empty())
    findings.push_back("the checker wrote to standard error, which it never should: " +
                       ShortEscaped(outcome.standardError));
  if (outcome.outputCut) findings.push_back("the checker's output passed 64 MiB and was cut");

  std::set<Identity> result_identities;
  if (result) {
    CheckResult(dir.get(), scratch.path(), *result, definition.expected_result, findings);
    // Identities from before and after the run both count: a checker that replaces the file leaves
    // a new inode under the old name, and either may turn up in the tree.
    AddIdentity(result_identities, result->entry);
    AddIdentity(result_identities, result->reached);
    AddIdentity(result_identities, StateAt(dir.get(), result->name, false));
    AddIdentity(result_identities, StateAt(dir.get(), result->name, true));
  }
  CheckDataFiles(tree_before, StateOfTree(dir.get()), result_identities, findings);

  // Decided before the note about the kept dir goes in, which would otherwise make the list
  // non-empty and fail the case.
  verdict.kind = findings.empty() ? CaseVerdict::Kind::kPassed : CaseVerdict::Kind::kFailed;
  if (options.keep_scratch) findings.push_back("scratch dir kept: " + scratch.path());
  return verdict;
}

}  // namespace

// A broken case counts as failed, not skipped, so a mistake in a case folder cannot go unnoticed.
// The wording tells it apart from a checker that misbehaved.
CaseVerdict RunCase(const RunnerOptions& options, const std::filesystem::path& folder) {
  try {
    return RunPreparedCase(options, folder);
  } catch (const CaseSkipped& skipped) {
    return CaseVerdict{CaseVerdict::Kind::kSkipped, {skipped.what()}};
  } catch (const CaseBroken& broken) {
    return CaseVerdict{CaseVerdict::Kind::kFailed,
                       {std::string("the case could not be run: ") + broken.what()}};
  } catch (const std::exception& error) {
    return CaseVerdict{CaseVerdict::Kind::kFailed,
                       {std::string("the runner failed: ") + error.what()}};
  }
}

}  // namespace e2e
