#ifndef FRAMEWORK_TEXT_H_
#define FRAMEWORK_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/cp866.h"

// A borrowed run of bytes: code page 866 text, a token, a file name.
struct TextView {
  const char* data = "";
  size_t length = 0;

  constexpr TextView() = default;
  constexpr TextView(const char* bytes, size_t count)
      : data(bytes), length(count) {}
  template <size_t N>
  consteval TextView(const char (&literal)[N])  // NOLINT: literals only
      : data(literal), length(N - 1) {}
  // A C string, such as a command-line argument.
  static TextView OfCString(const char* text) {
    return TextView(text, std::strlen(text));
  }
};

// A Russian text as the source has it, UTF-8 for the front-ends and the
// tools, and as the native checker gives it, code page 866.
struct RussianText {
  TextView utf8;
  TextView cp866;
};

// A text of at most 255 characters, kept inline; what does not fit is cut.
class FixedString {
 public:
  static constexpr size_t kCapacity = 255;

  constexpr FixedString() = default;
  // For static storage: with every byte set the object is constant-
  // initialised, so nothing runs before main. Temporaries, read per token,
  // skip the fill.
  struct ZeroFilled {};
  constexpr explicit FixedString(ZeroFilled) : bytes_{} {}
  explicit FixedString(TextView text) { Append(text); }
  // A copy takes only the meaningful bytes: verdicts carry several texts,
  // mostly short or empty.
  FixedString(const FixedString& other) : length_(other.length_) {
    std::memcpy(bytes_, other.bytes_, length_);
  }
  FixedString& operator=(const FixedString& other) {
    length_ = other.length_;
    std::memmove(bytes_, other.bytes_, length_);
    return *this;
  }

  FixedString& Append(TextView text) {
    size_t room = kCapacity - length_;
    size_t count = text.length < room ? text.length : room;
    std::memcpy(bytes_ + length_, text.data, count);
    length_ = static_cast<uint8_t>(length_ + count);
    return *this;
  }
  FixedString& Append(char c) { return Append(TextView(&c, 1)); }
  // For a token or a file name quoted in a report: a control byte there
  // could drive the judge's terminal or break the result file's lines, so
  // each byte below 32 and the byte 127 shows as '?'.
  FixedString& AppendShown(TextView text);
  FixedString& AppendSigned(int64_t value);
  void Clear() { length_ = 0; }
  // For a writer that fills the bytes itself, at most kCapacity of them.
  char* MutableData() { return bytes_; }
  void SetLength(size_t length) { length_ = static_cast<uint8_t>(length); }

  const char* data() const { return bytes_; }
  size_t length() const { return length_; }
  bool empty() const { return length_ == 0; }
  char operator[](size_t index) const { return bytes_[index]; }
  TextView view() const { return TextView(bytes_, length_); }
  operator TextView() const { return view(); }  // NOLINT: texts mix freely

 private:
  uint8_t length_ = 0;
  char bytes_[kCapacity];  // only the first length_ are meaningful
};

// Every text the checker shows or writes is written once, in UTF-8. The
// native checker shows and writes Russian in code page 866: those bytes are
// made at compile time, and a character that 866 lacks stops the build.
namespace cp866 {

template <size_t N>
struct Utf8Literal {
  char bytes[N];
  constexpr Utf8Literal(const char (&text)[N]) {  // NOLINT: literal operator
    for (size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

constexpr uint8_t FromCodePoint(uint32_t code) {
  int byte = platform::Cp866ByteOf(code);
  if (byte < 0) throw "character outside code page 866";  // only ever evaluated at compile time
  return static_cast<uint8_t>(byte);
}

template <size_t N>
struct Encoded {
  char bytes[N] = {};
  size_t length = 0;
};

template <size_t N>
constexpr Encoded<N> Encode(const char (&utf8)[N]) {
  Encoded<N> out;
  for (size_t i = 0; i + 1 < N;) {
    uint8_t lead = static_cast<uint8_t>(utf8[i]);
    uint32_t code;
    if (lead < 0x80) {
      code = lead;
      i += 1;
    } else if ((lead & 0xE0) == 0xC0) {
      code = ((lead & 0x1Fu) << 6) | (static_cast<uint8_t>(utf8[i + 1]) & 0x3Fu);
      i += 2;
    } else {
      throw "character outside code page 866";
    }
    out.bytes[out.length++] = static_cast<char>(FromCodePoint(code));
  }
  return out;
}

template <Utf8Literal Text>
inline constexpr auto kEncoded = Encode(Text.bytes);

}  // namespace cp866

// "Текст"_ru is the text in both forms.
template <cp866::Utf8Literal Text>
constexpr RussianText operator""_ru() {
  return {TextView(Text.bytes, sizeof(Text.bytes) - 1),
          TextView(cp866::kEncoded<Text>.bytes, cp866::kEncoded<Text>.length)};
}

// "Текст"_cp866 is the text's code page 866 bytes.
template <cp866::Utf8Literal Text>
constexpr TextView operator""_cp866() {
  return TextView(cp866::kEncoded<Text>.bytes, cp866::kEncoded<Text>.length);
}

#endif  // FRAMEWORK_TEXT_H_
