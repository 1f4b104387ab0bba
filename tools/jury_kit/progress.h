#ifndef TOOLS_JURY_KIT_PROGRESS_H_
#define TOOLS_JURY_KIT_PROGRESS_H_

#include <chrono>
#include <cstdint>
#include <string>

// How far a long piece of work is, on standard error and only when that is
// a terminal: one line, rewritten in place, gone at the end. A redirected
// standard error gets nothing, so logs and tests see only the messages.
class Progress {
 public:
  Progress(const char* tool, int64_t total);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress() { Finish(); }

  // done of total are finished; note says more, such as the verdicts so far.
  void Show(int64_t done, const std::string& note = std::string());
  // Clears the line, so that what follows starts at the left: before a
  // message, and at the end.
  void Finish();

 private:
  const char* tool_;
  int64_t total_;
  bool shown_ = false;
  bool onTerminal_;
  std::chrono::steady_clock::time_point lastShown_;
};

#endif  // TOOLS_JURY_KIT_PROGRESS_H_
