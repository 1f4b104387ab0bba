#include "framework/blank_run.h"

#include <cstdint>

#include "framework/char_set.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#define BLANK_RUN_AVX2 1
#endif

namespace {

size_t ScanBytes(const char* bytes, size_t length) {
  size_t i = 0;
  while (i < length && BlankChars.Contains(bytes[i])) ++i;
  return i;
}

#if defined(__SSE2__)

// One bit a byte, set for the blanks.
uint32_t BlankMask(__m128i block) {
  __m128i blank = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\t')),
                   _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')),
                   _mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
  return static_cast<uint32_t>(_mm_movemask_epi8(blank));
}

size_t ScanSse2(const char* bytes, size_t length) {
  auto load = [bytes](size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
  };
  const __m128i space = _mm_set1_epi8(' ');
  size_t i = 0;
  for (; i + 64 <= length; i += 64) {
    __m128i a = load(i), b = load(i + 16), c = load(i + 32), d = load(i + 48);
    // Padding is mostly spaces: 64 of them cost one test.
    __m128i spaces = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(a, space), _mm_cmpeq_epi8(b, space)),
        _mm_and_si128(_mm_cmpeq_epi8(c, space), _mm_cmpeq_epi8(d, space)));
    if (_mm_movemask_epi8(spaces) == 0xFFFF) continue;
    uint64_t blank = uint64_t{BlankMask(a)} | uint64_t{BlankMask(b)} << 16 |
                     uint64_t{BlankMask(c)} << 32 | uint64_t{BlankMask(d)} << 48;
    if (~blank != 0) return i + static_cast<size_t>(__builtin_ctzll(~blank));
  }
  for (; i + 16 <= length; i += 16) {
    uint32_t blank = BlankMask(load(i));
    if (blank != 0xFFFFu) return i + static_cast<size_t>(__builtin_ctz(~blank));
  }
  return i + ScanBytes(bytes + i, length - i);
}

#endif

#if defined(BLANK_RUN_AVX2)

__attribute__((target("avx2"))) uint32_t BlankMask32(__m256i block) {
  __m256i blank = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_set1_epi8('\t')),
                      _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n'))),
      _mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_set1_epi8('\r')),
                      _mm256_cmpeq_epi8(block, _mm256_set1_epi8(' '))));
  return static_cast<uint32_t>(_mm256_movemask_epi8(blank));
}

__attribute__((target("avx2"))) __m256i Load32(const char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

__attribute__((target("avx2"))) size_t ScanAvx2(const char* bytes,
                                                size_t length) {
  size_t i = 0;
  // Runs between tokens are short: one block ends most of them.
  if (length >= 32) {
    uint32_t blank = BlankMask32(Load32(bytes));
    if (~blank != 0) return static_cast<size_t>(__builtin_ctz(~blank));
    i = 32;
  }
  const __m256i space = _mm256_set1_epi8(' ');
  for (; i + 128 <= length; i += 128) {
    const char* at = bytes + i;
    __m256i a = Load32(at), b = Load32(at + 32), c = Load32(at + 64),
            d = Load32(at + 96);
    __m256i spaces = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi8(a, space), _mm256_cmpeq_epi8(b, space)),
        _mm256_and_si256(_mm256_cmpeq_epi8(c, space), _mm256_cmpeq_epi8(d, space)));
    if (_mm256_movemask_epi8(spaces) == -1) continue;
    uint64_t low = uint64_t{BlankMask32(a)} | uint64_t{BlankMask32(b)} << 32;
    if (~low != 0) return i + static_cast<size_t>(__builtin_ctzll(~low));
    uint64_t high = uint64_t{BlankMask32(c)} | uint64_t{BlankMask32(d)} << 32;
    if (~high != 0) return i + 64 + static_cast<size_t>(__builtin_ctzll(~high));
  }
  for (; i + 32 <= length; i += 32) {
    uint32_t blank = BlankMask32(Load32(bytes + i));
    if (~blank != 0) return i + static_cast<size_t>(__builtin_ctz(~blank));
  }
  return i + ScanSse2(bytes + i, length - i);
}

// The processor must have AVX2 and the system must save the wide registers
// on a switch; the checker is one static binary for any x86-64.
bool RunsAvx2() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) return false;
  unsigned savedLow = 0, savedHigh = 0;
  __asm__("xgetbv" : "=a"(savedLow), "=d"(savedHigh) : "c"(0));
  const unsigned kSseAndAvxState = 0x6;
  if ((savedLow & kSseAndAvxState) != kSseAndAvxState) return false;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
  return (b & bit_AVX2) != 0;
}

#endif

}  // namespace

namespace blank_scan {

const Scan kBytes = ScanBytes;
#if defined(__SSE2__)
const Scan kSse2 = ScanSse2;
#else
const Scan kSse2 = nullptr;
#endif

Scan Avx2() {
#if defined(BLANK_RUN_AVX2)
  if (RunsAvx2()) return ScanAvx2;
#endif
  return nullptr;
}

}  // namespace blank_scan

size_t CountLeadingBlanks(const char* bytes, size_t length) {
  // Chosen once: asking the processor costs more than a short run.
  static blank_scan::Scan chosen = nullptr;
  if (chosen == nullptr) {
    chosen = blank_scan::Avx2();
    if (chosen == nullptr) chosen = blank_scan::kSse2;
    if (chosen == nullptr) chosen = blank_scan::kBytes;
  }
  return chosen(bytes, length);
}
