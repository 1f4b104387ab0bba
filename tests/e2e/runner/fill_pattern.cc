/*
 * Streams a prefix and then repeatable filler to a descriptor, holding one buffer of filler
 * however large the file is. One generator lives for the whole call and carries its position or
 * random state from buffer to buffer. The buffer size therefore leaves no trace in the output.
 */
#include "fill_pattern.h"

#include <vector>

#include "case_error.h"
#include "file_bytes.h"

namespace e2e {
namespace {

// Double space, lone CR, CR LF and LF CR all occur in one cycle.
constexpr std::string_view kBlankCycle = "  \t\r\n\t\n\r \n";
constexpr std::string_view kDigitCycle = "0123456789";

class PatternBytes {
 public:
  explicit PatternBytes(FillPattern pattern) : pattern_(pattern) {}

  void Fill(char* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = Next();
  }

 private:
  char Next() {
    switch (pattern_) {
      case FillPattern::kBlanks:
        return kBlankCycle[index_++ % kBlankCycle.size()];
      case FillPattern::kDigits:
        return kDigitCycle[index_++ % kDigitCycle.size()];
      case FillPattern::kJunk:
        // xorshift64: every byte value, no short period, fixed seed.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<char>(state_ >> 56);
    }
    return 0;
  }

  FillPattern pattern_;
  uint64_t index_ = 0;
  // Xorshift turns 0 into 0 for ever, so this seed must not be 0.
  uint64_t state_ = 0x9E3779B97F4A7C15u;
};

}  // namespace

void WriteGenerated(int fd, std::string_view prefix, uint64_t total_size,
                    FillPattern pattern, const std::string& what) {
  if (prefix.size() > total_size)
    throw CaseBroken("generate " + what + ": the prefix is longer than the size");
  WriteAll(fd, prefix, what);
  PatternBytes bytes(pattern);
  std::vector<char> chunk(1 << 20);
  // The check above keeps this unsigned subtraction from wrapping; equal sizes leave 0, and only
  // the prefix is written.
  uint64_t left = total_size - prefix.size();
  while (left > 0) {
    size_t count = left < chunk.size() ? static_cast<size_t>(left) : chunk.size();
    // 1048576 % 10 is 6, so after a full first chunk of digits the second starts at '6'.
    bytes.Fill(chunk.data(), count);
    WriteAll(fd, std::string_view(chunk.data(), count), what);
    left -= count;
  }
}

}  // namespace e2e
