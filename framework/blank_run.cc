#include "framework/blank_run.h"

#include <cstdint>

#include "framework/char_set.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// One bit a byte, set for the blanks.
uint32_t BlankMask(__m128i block) {
  __m128i blank = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\t')),
                   _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')),
                   _mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
  return static_cast<uint32_t>(_mm_movemask_epi8(blank));
}

}  // namespace
#endif

size_t CountLeadingBlanks(const char* bytes, size_t length) {
  size_t i = 0;
#if defined(__SSE2__)
  auto load = [bytes](size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
  };
  const __m128i space = _mm_set1_epi8(' ');
  for (; i + 32 <= length; i += 32) {
    __m128i first = load(i);
    __m128i second = load(i + 16);
    // Padding is mostly spaces: 32 of them cost one test.
    __m128i spaces = _mm_and_si128(_mm_cmpeq_epi8(first, space),
                                   _mm_cmpeq_epi8(second, space));
    if (_mm_movemask_epi8(spaces) == 0xFFFF) continue;
    uint32_t blank = BlankMask(first) | BlankMask(second) << 16;
    if (blank != 0xFFFFFFFFu) return i + static_cast<size_t>(__builtin_ctz(~blank));
  }
  if (i + 16 <= length) {
    uint32_t blank = BlankMask(load(i));
    if (blank != 0xFFFFu) return i + static_cast<size_t>(__builtin_ctz(~blank));
    i += 16;
  }
#endif
  while (i < length && BlankChars.Contains(bytes[i])) ++i;
  return i;
}
