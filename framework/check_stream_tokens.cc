// Blank-separated words and integers on a CheckStream.
#include "framework/check_stream.h"
#include "framework/integer_syntax.h"
#include "framework/messages.h"
#include "framework/reading_rules.h"

// Stores the look-ahead and position it is handed before reporting, so the stream stands at the
// character that did not fit.
void CheckStream::WordTooLong(char look, size_t position) {
  current = look;
  position_ = position;
  Error(ResultPresentationError, Comment(messages::kWordTooLong));
}

int32_t CheckStream::ReadLongint() {
  Skip(BlankChars);
  // Tested before the word is read; otherwise an empty token would be reported as a rejected one.
  if (Eof()) Error(ResultPresentationError, Comment(messages::kUnexpectedEnd));
  FixedString token = ReadWord(NoChars, BlankChars);
  int32_t value = 0;
  if (!ParseLongint(token, &value)) {
    Error(ResultPresentationError, Comment(messages::kRejectedToken, token));
  }
  return value;
}

int16_t CheckStream::ReadInteger() {
  int32_t value = ReadLongint();
  // 32768 gets this far, while 2147483648 has already failed in ReadLongint.
  if (!FitsInteger(value)) {
    Error(ResultPresentationError, Comment(messages::kIntegerTooLarge));
  }
  return static_cast<int16_t>(value);
}
