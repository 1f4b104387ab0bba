#ifndef TOOLS_JURY_KIT_JURY_MESSAGE_H_
#define TOOLS_JURY_KIT_JURY_MESSAGE_H_

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// The tools speak to a person at a terminal, so in UTF-8; only the checker
// keeps code page 866, its contract with judging systems. The tools may
// allocate.

// How many bytes the UTF-8 character at text[i] takes, or 0 where none
// starts there.
inline size_t Utf8CharacterLength(const std::string& text, size_t i) {
  auto at = [&](size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
  };
  const unsigned lead = at(i);
  if (lead < 0x80) return 1;
  unsigned low = 0x80, high = 0xBF;  // the second byte's bounds
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (at(i + 1) < low || at(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  }
  return length;
}

// A control character in a name or a token would reach the terminal as a
// command (a new title, a cleared screen, an escape sequence): each is
// shown as '?', as the checker shows them. So are the C1 controls
// U+0080..U+009F (CSI, OSC, ST), in UTF-8 or as lone bytes 0x80..0x9F, which
// a terminal in an 8-bit code page obeys.
inline std::string Shown(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8CharacterLength(text, i);
    const bool c1 = length == 2 && byte == 0xC2 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (byte < 32 || byte == 127 || c1 || (length == 0 && byte <= 0x9F)) {
      shown += '?';
    } else {
      shown.append(text, i, length == 0 ? 1 : length);
    }
    i += length == 0 ? 1 : length;
  }
  return shown;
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

#endif  // TOOLS_JURY_KIT_JURY_MESSAGE_H_
