/*
 * Reads a case folder into a CaseDefinition and throws CaseBroken when its format is wrong.
 * LoadCase first sorts the directory entries by name into args, setup, expectations and data
 * files, then checks that the required expectations are there, and only then reads contents. The
 * setup text is kept as it stands, while args is split into lines and the status is parsed.
 */
#include "case_definition.h"

#include <fcntl.h>

#include <algorithm>
#include <charconv>

#include "case_error.h"
#include "file_bytes.h"

namespace e2e {
namespace {

constexpr std::string_view kExpectationPrefix = "expected_";

bool IsKnownExpectation(std::string_view name) {
  return name == "expected_stdout" || name == "expected_status" ||
         name == "expected_result";
}

// Drops trailing newlines and spaces, then requires the number to fill the rest: "3\n" gives 3,
// while " 3", "+3", "3x" and "256" are refused.
int ParseStatus(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.remove_suffix(1);
  int status = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), status);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      status < 0 || status > 255)
    throw CaseBroken("expected_status must hold one decimal number 0..255, not \"" +
                     std::string(text) + "\"");
  return status;
}

std::string ReadCaseFile(const std::filesystem::path& folder, const char* name) {
  return e2e::ReadCaseFile((folder / name).string());
}

}  // namespace

std::vector<std::string> SplitArgumentLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // With no newline left, end is npos and substr takes the whole rest. A blank line stays as an
    // empty argument: "a\n\nb\n" gives "a", "" and "b".
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

CaseDefinition LoadCase(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  CaseDefinition definition;
  definition.folder = folder;
  bool has_stdout = false, has_status = false, has_result = false;
  bool has_args = false, has_setup = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name == "args") {
      has_args = true;
    } else if (name == "setup") {
      has_setup = true;
    } else if (name.starts_with(kExpectationPrefix)) {
      // A misspelt expectation would otherwise pass silently as a data file.
      if (!IsKnownExpectation(name))
        throw CaseBroken("unknown expectation file " + name);
      has_stdout |= name == "expected_stdout";
      has_status |= name == "expected_status";
      has_result |= name == "expected_result";
    } else {
      definition.data_names.push_back(name);
    }
  }
  if (!has_stdout || !has_status)
    throw CaseBroken("a case needs both expected_stdout and expected_status");
  // Directory iteration has no specified order; sorting gives the same list on each run.
  std::sort(definition.data_names.begin(), definition.data_names.end());

  if (has_args) definition.arguments = SplitArgumentLines(ReadCaseFile(folder, "args"));
  if (has_setup) definition.setup_text = ReadCaseFile(folder, "setup");
  definition.expected_stdout = ReadCaseFile(folder, "expected_stdout");
  definition.expected_status = ParseStatus(ReadCaseFile(folder, "expected_status"));
  if (has_result) {
    // Relies on args having been read above. Without an args file the list is empty, so
    // expected_result is refused then too.
    if (definition.arguments.size() < 4)
      throw CaseBroken("expected_result is given but args names no result file");
    definition.expected_result = ReadCaseFile(folder, "expected_result");
  }
  return definition;
}

}  // namespace e2e
