#include "framework/blank_run.h"

#include "framework/char_set.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

size_t CountLeadingBlanks(const char* bytes, size_t length) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i space = _mm_set1_epi8(' ');
  for (; i + 16 <= length; i += 16) {
    __m128i block =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    __m128i blank = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, tab),
                     _mm_cmpeq_epi8(block, lineFeed)),
        _mm_or_si128(_mm_cmpeq_epi8(block, carriageReturn),
                     _mm_cmpeq_epi8(block, space)));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(blank));
    if (mask != 0xFFFFu) return i + static_cast<size_t>(__builtin_ctz(~mask));
  }
#endif
  while (i < length && BlankChars.Contains(bytes[i])) ++i;
  return i;
}
