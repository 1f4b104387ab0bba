#ifndef FUZZ_FUZZ_RULES_H_
#define FUZZ_FUZZ_RULES_H_

#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzz target does when a rule breaks: it names the rule and
// aborts, so the fuzzer keeps the input and the replay test fails.
inline void ExpectRule(bool holds, const char* target, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s: broken: %s\n", target, what);
  std::abort();
}

// A message for a person: one line, no control character in it (C0, DEL
// or C1 in UTF-8), and not empty.
inline bool IsOneLineMessage(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return false;
  }
  return true;
}

#endif  // FUZZ_FUZZ_RULES_H_
