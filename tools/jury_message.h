#ifndef TOOLS_JURY_MESSAGE_H_
#define TOOLS_JURY_MESSAGE_H_

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// The tools speak to a person at a terminal, so in UTF-8; only the checker
// keeps code page 866, its contract with judging systems. The tools may
// allocate.

// A control byte in a name or a token would reach the terminal as a command
// (a new title, a cleared screen): each is shown as '?', as the checker
// shows them.
inline std::string Shown(std::string text) {
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return text;
}

// One line on standard error, its line break added.
inline void WriteErrorLine(const std::string& text) {
  std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// "tool: message" and a line break on standard error; whatever names or
// tokens the message holds are shown.
inline void Complain(const char* tool, const std::string& message) {
  WriteErrorLine(std::string(tool) + ": " + Shown(message));
}

// Why the last file operation failed, as the system says it: " (reason)".
inline std::string SystemReason() {
  return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
}

#endif  // TOOLS_JURY_MESSAGE_H_
