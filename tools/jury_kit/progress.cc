#include "tools/jury_kit/progress.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return ::isatty(STDERR_FILENO) == 1;
#endif
}

// A terminal redrawn more often than this only flickers.
constexpr auto kShowEvery = std::chrono::milliseconds(100);

}  // namespace

Progress::Progress(const char* tool, int64_t total)
    : tool_(tool), total_(total), onTerminal_(StandardErrorIsTerminal()) {}

void Progress::Show(int64_t done, const std::string& note) {
  if (!onTerminal_) return;
  const auto now = std::chrono::steady_clock::now();
  // A cleared line is drawn at once, or a message would leave it blank.
  if (shown_ && done < total_ && now - lastShown_ < kShowEvery) return;
  lastShown_ = now;
  shown_ = true;
  // Carriage return, the line, and the rest of the old one erased.
  std::string line = std::string("\r") + tool_ + ": " + std::to_string(done) + "/" +
                     std::to_string(total_) + (note.empty() ? "" : " " + note) + "\x1b[K";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Progress::Finish() {
  if (!shown_) return;
  shown_ = false;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
}
