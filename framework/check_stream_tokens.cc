// Blank-separated words and integers on a CheckStream.
#include "framework/check_stream.h"
#include "framework/integer_syntax.h"
#include "framework/messages.h"

FixedString CheckStream::ReadWord(const CharSet& skipSet,
                                  const CharSet& stopSet) {
  Skip(skipSet);
  FixedString word;
  size_t count = 0;
  while (!Eof() && !stopSet.Contains(current)) {
    // Reported before the 256th character is consumed.
    if (++count == FixedString::kCapacity + 1) {
      Error(ResultPresentationError, messages::kWordTooLong);
    }
    word.Append(ReadChar());
  }
  return word;
}

int32_t CheckStream::ReadLongint() {
  Skip(BlankChars);
  if (Eof()) Error(ResultPresentationError, messages::kUnexpectedEnd);
  FixedString token = ReadWord(NoChars, BlankChars);
  int32_t value = 0;
  if (!ParseLongint(token, &value)) {
    Error(ResultPresentationError, FixedString(messages::kRejectedTokenPrefix)
                                       .Append('"')
                                       .Append(token)
                                       .Append('"')
                                       .Append(messages::kRejectedTokenSuffix));
  }
  return value;
}

int16_t CheckStream::ReadInteger() {
  int32_t value = ReadLongint();
  if (value < INT16_MIN || value > INT16_MAX) {
    Error(ResultPresentationError, messages::kIntegerTooLarge);
  }
  return static_cast<int16_t>(value);
}
