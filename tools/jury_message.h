#ifndef TOOLS_JURY_MESSAGE_H_
#define TOOLS_JURY_MESSAGE_H_

#include <cstdio>
#include <string>

#include "framework/text.h"

// The tools speak to the jury the way the checker does: Russian, code page
// 866. Messages are built as std::string; the tools may allocate.

inline std::string& operator<<(std::string& text, TextView part) {
  return text.append(part.data, part.length);
}
inline std::string& operator<<(std::string& text, const std::string& part) {
  return text.append(part);
}
inline std::string& operator<<(std::string& text, const char* part) {
  return text.append(part);
}
inline std::string& operator<<(std::string& text, int64_t number) {
  return text.append(std::to_string(number));
}

// "tool: message" and a line break on standard error.
inline void Complain(const char* tool, const std::string& message) {
  std::string line;
  line << tool << ": " << message << "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

#endif  // TOOLS_JURY_MESSAGE_H_
