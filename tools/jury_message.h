#ifndef TOOLS_JURY_MESSAGE_H_
#define TOOLS_JURY_MESSAGE_H_

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// The tools speak to a person at a terminal, so in UTF-8; only the checker
// keeps code page 866, its contract with judging systems. The tools may
// allocate.

// "tool: message" and a line break on standard error.
inline void Complain(const char* tool, const std::string& message) {
  std::string line = std::string(tool) + ": " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Why the last file operation failed, as the system says it: " (reason)".
inline std::string SystemReason() {
  return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
}

#endif  // TOOLS_JURY_MESSAGE_H_
