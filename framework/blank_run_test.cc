#include "framework/blank_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/char_set.h"

namespace {

// Bytes a wide compare could take for blanks: controls beside tab and line
// feed, the high bytes whose sign flips in a signed compare, and the blanks
// with their high bit set.
const char kNearBlanks[] = {'\v',   '\f',   '\0',   '\x85', '\xa0', '\xff',
                            '\x1f', '!',    '\x89', '\x8d', '\x1a'};

struct NamedScan {
  const char* name;
  blank_scan::Scan scan;
};

// Every scan this build and processor run, and the one the stream takes.
std::vector<NamedScan> Scans() {
  std::vector<NamedScan> scans = {{"bytes", blank_scan::kBytes},
                                  {"sse2", blank_scan::kSse2},
                                  {"avx2", blank_scan::Avx2()},
                                  {"avx512", blank_scan::Avx512()},
                                  {"chosen", CountLeadingBlanks}};
  std::erase_if(scans, [](const NamedScan& s) { return s.scan == nullptr; });
  return scans;
}

// The bytes from `from` on, ending a block exactly `length` bytes after
// they start, so that the sanitizers catch a scan that reads past the
// length it is given; `shift` bytes into the block, so that a scan meets
// them at another alignment.
size_t ScanExactly(blank_scan::Scan scan, const std::string& bytes, size_t from,
                   size_t length, size_t shift = 0) {
  std::unique_ptr<char[]> block(new char[shift + length]);
  bytes.copy(block.get() + shift, length, from);
  return scan(block.get() + shift, length);
}

TEST(BlankRunTest, NearBlankInsideALongRunEndsItAtItsOffset) {
  // All spaces take the wide scans' fast test, a mix of the four blanks
  // their full one.
  for (const std::string& cycle : {std::string(" "), std::string(" \t\r\n")}) {
    // Past two of the widest blocks (256 bytes) and the first block before
    // them, so that every block size and the steps after the blocks meet
    // the byte.
    std::string run;
    while (run.size() < 600) run += cycle;
    for (const NamedScan& s : Scans()) {
      for (char nearBlank : kNearBlanks) {
        // Every offset, from a few alignments.
        for (size_t align = 0; align < 3; ++align) {
          for (size_t at = 0; at < run.size(); ++at) {
            std::string bytes = std::string(align, 'x') + run;
            bytes[align + at] = nearBlank;
            EXPECT_EQ(ScanExactly(s.scan, bytes, align, run.size()), at)
                << s.name << ": byte " << static_cast<int>(nearBlank) << " at "
                << at;
          }
        }
      }
    }
  }
}

TEST(BlankRunTest, EveryByteValueAtEveryBlockEdgeIsTakenOnlyIfABlank) {
  // The wide scans classify a byte by a table over its low four bits: each
  // of the 256 values, among blanks of all four kinds, on both sides of the
  // edges of 16-, 32-, 64-, 128- and 256-byte blocks.
  std::string run;
  while (run.size() < 600) run += " \t\r\n";
  const size_t edges[] = {0,   15,  16,  31,  32,  63,  64,  95,  96,
                          127, 128, 191, 192, 255, 256, 319, 320, 575};
  for (const NamedScan& s : Scans()) {
    for (int value = 0; value < 256; ++value) {
      const char byte = static_cast<char>(value);
      const bool blank = BlankChars.Contains(byte);
      for (size_t at : edges) {
        std::string bytes = run;
        bytes[at] = byte;
        EXPECT_EQ(ScanExactly(s.scan, bytes, 0, bytes.size()),
                  blank ? bytes.size() : at)
            << s.name << ": byte " << value << " at " << at;
      }
    }
  }
}

TEST(BlankRunTest, EveryAlignmentOfTheRunEndsItAtTheSameByte) {
  // The wide scans step to a block boundary after their first block: from
  // each of 64 alignments, a byte near the start or past the steps still
  // ends the run where it stands.
  std::string run;
  while (run.size() < 600) run += "\t \n\r";
  std::vector<size_t> offsets;
  for (size_t at = 0; at < 140; ++at) offsets.push_back(at);
  for (size_t at : {255u, 256u, 320u, 575u, 599u, 600u}) offsets.push_back(at);
  for (const NamedScan& s : Scans()) {
    for (size_t shift = 0; shift < 64; ++shift) {
      for (size_t at : offsets) {
        std::string bytes = run;
        if (at < bytes.size()) bytes[at] = 'x';
        EXPECT_EQ(ScanExactly(s.scan, bytes, 0, bytes.size(), shift), at)
            << s.name << ": shifted by " << shift << ", byte at " << at;
      }
    }
  }
}

TEST(BlankRunTest, StopsAtTheLengthGivenEvenInsideBlanks) {
  std::string bytes(330, ' ');
  for (const NamedScan& s : Scans()) {
    for (size_t length : {0u, 1u, 15u, 16u, 31u, 32u, 33u, 63u, 64u, 65u, 99u,
                          127u, 128u, 129u, 255u, 256u, 300u, 319u, 320u,
                          321u}) {
      EXPECT_EQ(ScanExactly(s.scan, bytes, 0, length), length) << s.name;
    }
  }
}

}  // namespace
