#ifndef TOOLS_JURY_KIT_TOKEN_CURSOR_H_
#define TOOLS_JURY_KIT_TOKEN_CURSOR_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/integer_syntax.h"
#include "framework/reading_rules.h"
#include "framework/text.h"

// A place in a file, both from 1.
struct FilePlace {
  size_t line = 1;
  size_t column = 1;
};

// A file read the way a check stream reads it: it ends at its first
// EofMark, blanks separate tokens, and integers follow ReadInteger. Held
// whole in memory, or read from an open file a block at a time, so that a
// file of any size costs the same memory.
class TokenCursor {
 public:
  explicit TokenCursor(TextView file) : data_(file.data), length_(file.length) {}
  explicit TokenCursor(std::FILE* file)
      : block_(kBlockSize), data_(block_.data()), file_(file) {}
  TokenCursor(const TokenCursor&) = delete;
  TokenCursor& operator=(const TokenCursor&) = delete;

  bool AtEnd() { return !Fill() || data_[next_] == EofMark; }
  // Where the next byte is.
  FilePlace place() const { return place_; }
  char Take() {
    char taken = data_[next_++];
    if (taken == '\n') {
      ++place_.line;
      place_.column = 1;
    } else {
      ++place_.column;
    }
    return taken;
  }
  void SkipBlanks() {
    while (!AtEnd() && BlankChars.Contains(data_[next_])) Take();
  }
  // Up to the next blank, but no more than one byte beyond the longest word
  // the checker reads: a longer token has already ended its reading.
  TextView TakeToken() {
    token_.clear();
    while (!AtEnd() && !BlankChars.Contains(data_[next_]) && token_.size() <= kWordCapacity)
      token_ += Take();
    return TextView(token_.data(), token_.size());
  }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;

  // A byte to look at; false at the physical end, or when reading fails,
  // which the checker's own verdict then tells apart.
  bool Fill() {
    if (next_ < length_) return true;
    if (file_ == nullptr) return false;
    length_ = std::fread(block_.data(), 1, block_.size(), file_);
    next_ = 0;
    return length_ > 0;
  }

  std::vector<char> block_;
  const char* data_;
  size_t length_ = 0;
  size_t next_ = 0;
  std::FILE* file_ = nullptr;
  FilePlace place_;
  std::string token_;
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

#endif  // TOOLS_JURY_KIT_TOKEN_CURSOR_H_
