// Blank-separated words and integers on a CheckStream.
#include "framework/check_stream.h"
#include "framework/integer_syntax.h"
#include "framework/messages.h"
#include "framework/reading_rules.h"

// ReadWord keeps the look-ahead and position in locals, so both are stored back before Offset uses
// them. For a word starting at 10 the look-ahead is at 265, and 265 - 255 gives its start.
void CheckStream::WordTooLong(char look, size_t position, const char* word) {
  current = look;
  position_ = position;
  ErrorAt(Offset() - static_cast<int64_t>(kWordCapacity),
          TextView(word, kWordCapacity), ResultPresentationError,
          Comment(messages::kWordTooLong));
}

int32_t CheckStream::ReadNumber(bool integer) {
  Skip(BlankChars);
  if (Eof()) Error(ResultPresentationError, Comment(messages::kUnexpectedEnd));
  // Taken after the skip and before ReadWord moves on, so faults name the token's first byte.
  const int64_t start = Offset();
  FixedString token = ReadWord(NoChars, BlankChars);
  int32_t value = 0;
  if (!ParseLongint(token, &value)) {
    ErrorAt(start, token.view(), ResultPresentationError,
            Comment(messages::kRejectedToken, token));
  }
  // ReadInteger narrows without a check of its own and relies on this one.
  if (integer && !FitsInteger(value)) {
    ErrorAt(start, token.view(), ResultPresentationError,
            Comment(messages::kIntegerTooLarge));
  }
  return value;
}
