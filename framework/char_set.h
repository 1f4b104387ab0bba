#ifndef FRAMEWORK_CHAR_SET_H_
#define FRAMEWORK_CHAR_SET_H_

#include <cstdint>

// A set over all 256 character codes, by the byte's value: no case folding,
// no code page.
class CharSet {
 public:
  constexpr CharSet() = default;
  template <unsigned long N>
  static constexpr CharSet Of(const char (&members)[N]) {
    CharSet set;
    for (unsigned long i = 0; i + 1 < N; ++i) set.Add(members[i]);
    return set;
  }
  constexpr void Add(char c) { members_[static_cast<uint8_t>(c)] = true; }
  // One load: the sets sit on the hottest loops of a check.
  constexpr bool Contains(char c) const {
    return members_[static_cast<uint8_t>(c)];
  }

 private:
  bool members_[256] = {};
};

// Wherever the checker skips or delimits, these are the blanks; line breaks
// carry no meaning of their own.
inline constexpr CharSet BlankChars = CharSet::Of("\t\n\r ");
inline constexpr CharSet NoChars;

// The look-ahead once a stream is at its end; a file ends at its first 26.
inline constexpr char EofMark = 26;

#endif  // FRAMEWORK_CHAR_SET_H_
