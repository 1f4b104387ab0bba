#include "framework/blank_run.h"

#include <cstdint>

#include "framework/char_set.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#define BLANK_RUN_WIDE_SCANS 1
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
  if (length >= 16) {
    uint32_t blank = BlankMask(load(0));
    if (blank != 0xFFFFu) return static_cast<size_t>(__builtin_ctz(~blank));
    // On from the next 16-byte boundary: a load across two cache lines
    // costs two.
    i = 16 - (reinterpret_cast<uintptr_t>(bytes) & 15);
  }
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

#if defined(BLANK_RUN_WIDE_SCANS)

// One shuffle and one compare classify a block. The four blanks differ in
// their low four bits (space 0, tab 9, line feed 10, carriage return 13), so
// a table indexed by those bits gives each blank back as itself, and holds 0
// in every other slot, which no byte with those low bits equals. A byte with
// its high bit set shuffles to 0, never to itself. A shuffle looks up within
// each 16 bytes, so the table is there once for each 16 bytes of a register.
struct OwnValueTable {
  alignas(64) char bytes[64] = {};
  constexpr OwnValueTable() {
    const char blanks[] = {' ', '\t', '\n', '\r'};
    for (size_t lane = 0; lane < sizeof bytes; lane += 16) {
      for (char blank : blanks) {
        bytes[lane + (static_cast<unsigned char>(blank) & 15u)] = blank;
      }
    }
  }
};
constexpr OwnValueTable kOwnValue;

__attribute__((target("avx2"))) __m256i Load32(const char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

__attribute__((target("avx2"))) __m256i BlankBytes32(__m256i block) {
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(Load32(kOwnValue.bytes), block),
                           block);
}

__attribute__((target("avx2"))) uint32_t BlankMask32(__m256i block) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(BlankBytes32(block)));
}

__attribute__((target("avx2"))) size_t ScanAvx2(const char* bytes,
                                                size_t length) {
  size_t i = 0;
  // Runs between tokens are short: one block ends most of them.
  if (length >= 32) {
    uint32_t blank = BlankMask32(Load32(bytes));
    if (~blank != 0) return static_cast<size_t>(__builtin_ctz(~blank));
    i = 32 - (reinterpret_cast<uintptr_t>(bytes) & 31);  // as in ScanSse2
  }
  for (; i + 128 <= length; i += 128) {
    const char* at = bytes + i;
    __m256i a = Load32(at), b = Load32(at + 32), c = Load32(at + 64),
            d = Load32(at + 96);
    __m256i blanks =
        _mm256_and_si256(_mm256_and_si256(BlankBytes32(a), BlankBytes32(b)),
                         _mm256_and_si256(BlankBytes32(c), BlankBytes32(d)));
    if (_mm256_movemask_epi8(blanks) == -1) continue;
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

// 64 bytes a shuffle, into a mask register. A mask already there narrows
// the compare, so a run of blocks costs one mask's move out.
__attribute__((target("avx512f,avx512bw"))) __mmask64 BlankMask64(
    const char* at, __mmask64 within = ~__mmask64{0}) {
  __m512i block = _mm512_loadu_si512(at);
  return _mm512_mask_cmpeq_epi8_mask(
      within, _mm512_shuffle_epi8(_mm512_load_si512(kOwnValue.bytes), block),
      block);
}

__attribute__((target("avx512f,avx512bw"))) size_t ScanAvx512(
    const char* bytes, size_t length) {
  size_t i = 0;
  if (length >= 64) {
    uint64_t blank = BlankMask64(bytes);
    if (~blank != 0) return static_cast<size_t>(__builtin_ctzll(~blank));
    i = 64 - (reinterpret_cast<uintptr_t>(bytes) & 63);  // as in ScanSse2
  }
  for (; i + 256 <= length; i += 256) {
    const char* at = bytes + i;
    __mmask64 all = BlankMask64(at);
    all = BlankMask64(at + 64, all);
    all = BlankMask64(at + 128, all);
    all = BlankMask64(at + 192, all);
    if (all == ~__mmask64{0}) continue;
    // One of the four blocks holds the byte.
    for (;; at += 64, i += 64) {
      uint64_t blank = BlankMask64(at);
      if (~blank != 0) return i + static_cast<size_t>(__builtin_ctzll(~blank));
    }
  }
  for (; i + 64 <= length; i += 64) {
    uint64_t blank = BlankMask64(bytes + i);
    if (~blank != 0) return i + static_cast<size_t>(__builtin_ctzll(~blank));
  }
  return i + ScanAvx2(bytes + i, length - i);
}

// What a wide scan needs: the processor's features, and the system saving
// the registers on a switch. The checker is one static binary for any x86-64.
struct WideRegisters {
  unsigned saved = 0;     // the states the system saves (XCR0)
  unsigned features = 0;  // leaf 7's EBX
};

WideRegisters AskProcessor() {
  WideRegisters wide;
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return wide;
  if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) return wide;
  unsigned savedHigh = 0;
  __asm__("xgetbv" : "=a"(wide.saved), "=d"(savedHigh) : "c"(0));
  if (__get_cpuid_count(7, 0, &a, &b, &c, &d)) wide.features = b;
  return wide;
}

bool RunsAvx2() {
  const unsigned kSseAndAvxState = 0x6;
  WideRegisters wide = AskProcessor();
  return (wide.saved & kSseAndAvxState) == kSseAndAvxState &&
         (wide.features & bit_AVX2) != 0;
}

bool RunsAvx512() {
  // The AVX state, the mask registers and both halves of the 512-bit ones.
  const unsigned kAvx512State = 0xE6;
  WideRegisters wide = AskProcessor();
  return (wide.saved & kAvx512State) == kAvx512State &&
         (wide.features & bit_AVX2) != 0 &&
         (wide.features & bit_AVX512F) != 0 &&
         (wide.features & bit_AVX512BW) != 0;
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
#if defined(BLANK_RUN_WIDE_SCANS)
  if (RunsAvx2()) return ScanAvx2;
#endif
  return nullptr;
}

Scan Avx512() {
#if defined(BLANK_RUN_WIDE_SCANS)
  if (RunsAvx512()) return ScanAvx512;
#endif
  return nullptr;
}

}  // namespace blank_scan

size_t CountLeadingBlanks(const char* bytes, size_t length) {
  // Chosen once: asking the processor costs more than a short run.
  static blank_scan::Scan chosen = nullptr;
  if (chosen == nullptr) {
    chosen = blank_scan::Avx512();
    if (chosen == nullptr) chosen = blank_scan::Avx2();
    if (chosen == nullptr) chosen = blank_scan::kSse2;
    if (chosen == nullptr) chosen = blank_scan::kBytes;
  }
  return chosen(bytes, length);
}
