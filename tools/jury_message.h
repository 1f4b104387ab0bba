#ifndef TOOLS_JURY_MESSAGE_H_
#define TOOLS_JURY_MESSAGE_H_

#include <cstdio>
#include <string>

// The tools speak to a person at a terminal, so in UTF-8; only the checker
// keeps code page 866, its contract with judging systems. The tools may
// allocate.

// "tool: message" and a line break on standard error.
inline void Complain(const char* tool, const std::string& message) {
  std::string line = std::string(tool) + ": " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

#endif  // TOOLS_JURY_MESSAGE_H_
