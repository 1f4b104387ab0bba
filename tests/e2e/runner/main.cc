// Runs end-to-end cases against the real checker binary; see ../README.md.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "run_case.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkipped = 77;  // CTest's SKIP_RETURN_CODE for these tests
constexpr int kMisused = 2;

int Usage() {
  std::cerr << "usage: e2e_run_cases [--timeout SECONDS] [--keep] CHECKER CASES_DIR [CASE...]\n"
               "  with no CASE, runs every case folder in CASES_DIR\n";
  return kMisused;
}

// The checker inherits none of these, but a closed one would be reused by
// the runner's own pipes and confuse the redirection.
void EnsureStandardStreamsOpen() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

bool IsPlainCaseName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

void Print(const std::string& name, const e2e::CaseVerdict& verdict) {
  using Kind = e2e::CaseVerdict::Kind;
  const char* label = verdict.kind == Kind::kPassed   ? "PASS"
                      : verdict.kind == Kind::kFailed ? "FAIL"
                                                      : "SKIP";
  std::string text = std::string(label) + " " + name + "\n";
  for (const std::string& finding : verdict.findings) {
    std::string indented = "  - ";
    for (char c : finding) {
      indented += c;
      if (c == '\n') indented += "    ";
    }
    while (!indented.empty() && (indented.back() == ' ' || indented.back() == '\n'))
      indented.pop_back();
    text += indented + "\n";
  }
  std::cout << text << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  EnsureStandardStreamsOpen();
  ::umask(022);
  e2e::RunnerOptions options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--keep") {
      options.keep_scratch = true;
    } else if (argument == "--timeout" && i + 1 < argc) {
      std::string value = argv[++i];
      long long seconds = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (error != std::errc() || end != value.data() + value.size() || seconds <= 0)
        return Usage();
      options.timeout = std::chrono::seconds(seconds);
    } else if (argument.starts_with("--")) {
      return Usage();
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() < 2) return Usage();
  options.checker = fs::absolute(positional[0]).string();
  fs::path cases_dir = positional[1];

  std::vector<std::string> names(positional.begin() + 2, positional.end());
  if (names.empty()) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(cases_dir, error))
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    if (error) {
      std::cerr << "cannot list " << cases_dir << ": " << error.message() << "\n";
      return kMisused;
    }
    std::sort(names.begin(), names.end());
  }

  int passed = 0, failed = 0, skipped = 0;
  for (const std::string& name : names) {
    if (!IsPlainCaseName(name) || !fs::is_directory(cases_dir / name)) {
      std::cerr << "no case folder " << name << " in " << cases_dir << "\n";
      return kMisused;
    }
    e2e::CaseVerdict verdict = e2e::RunCase(options, cases_dir / name);
    Print(name, verdict);
    switch (verdict.kind) {
      case e2e::CaseVerdict::Kind::kPassed: ++passed; break;
      case e2e::CaseVerdict::Kind::kFailed: ++failed; break;
      case e2e::CaseVerdict::Kind::kSkipped: ++skipped; break;
    }
  }
  std::cout << "e2e: " << passed << " passed, " << failed << " failed, " << skipped
            << " skipped\n";
  if (failed > 0) return 1;
  return skipped > 0 && passed == 0 ? kSkipped : 0;
}
