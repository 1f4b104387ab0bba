#ifndef TOOLS_TOKEN_CURSOR_H_
#define TOOLS_TOKEN_CURSOR_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "framework/integer_syntax.h"
#include "framework/reading_rules.h"
#include "framework/text.h"

// A whole file read the way a check stream reads it: it ends at its first
// EofMark, blanks separate tokens, and integers follow ReadInteger.
class TokenCursor {
 public:
  explicit TokenCursor(TextView file) : data_(file.data), end_(file.length) {
    const void* eofMark = std::memchr(data_, EofMark, end_);
    if (eofMark != nullptr)
      end_ = static_cast<size_t>(static_cast<const char*>(eofMark) - data_);
  }

  bool AtEnd() const { return position_ == end_; }
  size_t position() const { return position_; }
  char Take() { return data_[position_++]; }
  void SkipBlanks() {
    while (!AtEnd() && BlankChars.Contains(data_[position_])) ++position_;
  }
  TextView TakeToken() {
    size_t start = position_;
    while (!AtEnd() && !BlankChars.Contains(data_[position_])) ++position_;
    return TextView(data_ + start, position_ - start);
  }

 private:
  const char* data_;
  size_t end_;
  size_t position_ = 0;
};

enum NumberReading : uint8_t {
  NumberOk,
  NumberMissing,
  NumberTokenTooLong,
  NumberNotAnInteger,
  NumberOutOfRange,
};

// ReadInteger's outcome; *token is what it read, even when refused.
inline NumberReading ReadNumber(TokenCursor& cursor, int32_t* value, TextView* token) {
  cursor.SkipBlanks();
  if (cursor.AtEnd()) return NumberMissing;
  *token = cursor.TakeToken();
  if (token->length > kWordCapacity) return NumberTokenTooLong;
  int32_t number = 0;
  if (!ParseLongint(*token, &number)) return NumberNotAnInteger;
  if (!FitsInteger(number)) return NumberOutOfRange;
  *value = number;
  return NumberOk;
}

#endif  // TOOLS_TOKEN_CURSOR_H_
