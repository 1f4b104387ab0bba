/*
 * Reads a stream front to back without seeking, yet lets recent and early parts be read again: it
 * keeps the first mebibyte and up to two later blocks. ReadAt passes fresh bytes to Keep;
 * KeptBytes and PlaceOf answer from what is still held. Each block carries its offset and the
 * place of its first byte, so lines and columns stay right after bytes in between are dropped. The
 * object owns the file and closes it.
 */
#include "tools/explanation/streamed_output.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr size_t kHeadBytes = size_t{1} << 20;

}  // namespace

FilePlace Advanced(FilePlace from, const char* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (bytes[i] == '\n') {
      ++from.line;
      from.column = 1;
    } else {
      ++from.column;
    }
  }
  return from;
}

StreamedOutput::StreamedOutput(std::FILE* file, int64_t size) : file_(file), size_(size) {}

StreamedOutput::~StreamedOutput() { std::fclose(file_); }

void StreamedOutput::Keep(const char* bytes, size_t length) {
  const size_t intoHead = std::min(length, kHeadBytes - head_.bytes.size());
  head_.bytes.append(bytes, intoHead);
  if (intoHead == length) return;
  if (latest_.bytes.empty()) {
    latest_.start = head_.End();
    latest_.place = Advanced(FilePlace(), head_.bytes.data(), head_.bytes.size());
  } else {
    // The older block is dropped here, so the new place is counted now, while the bytes before it
    // are still held. With reads of 600 KiB, the second puts 424 KiB into the head and 176 into
    // latest_; the fourth drops those 176.
    previous_ = std::move(latest_);
    latest_ = Block();
    latest_.start = previous_.End();
    latest_.place = Advanced(previous_.place, previous_.bytes.data(), previous_.bytes.size());
  }
  latest_.bytes.assign(bytes + intoHead, length - intoHead);
}

platform::ReadStatus StreamedOutput::ReadAt(int64_t offset, char* buffer, size_t capacity,
                                            size_t* length) {
  if (offset < read_) {
    for (const Block* block : {&head_, &previous_, &latest_}) {
      if (offset < block->start || offset >= block->End()) continue;
      *length = block->bytes.copy(buffer, capacity, static_cast<size_t>(offset - block->start));
      return platform::ReadOk;
    }
    return platform::ReadFailed;
  }
  if (failed_) return platform::ReadFailed;
  if (ended_) return platform::ReadEnd;
  // offset must equal read_ here, as the stream just continues. capacity must be above 0, because
  // a count of 0 is remembered as the end or a failure.
  const size_t count = std::fread(buffer, 1, capacity, file_);
  if (count == 0) {
    failed_ = std::ferror(file_) != 0;
    ended_ = !failed_;
    return failed_ ? platform::ReadFailed : platform::ReadEnd;
  }
  Keep(buffer, count);
  read_ += static_cast<int64_t>(count);
  *length = count;
  return platform::ReadOk;
}

std::string StreamedOutput::KeptBytes(int64_t offset, size_t count) const {
  std::string kept;
  for (const Block* block : {&head_, &previous_, &latest_}) {
    const int64_t at = offset + static_cast<int64_t>(kept.size());
    // Adjoining blocks are joined; a gap leaves the result short.
    if (kept.size() == count || at < block->start || at >= block->End()) continue;
    kept += block->bytes.substr(static_cast<size_t>(at - block->start), count - kept.size());
  }
  return kept;
}

bool StreamedOutput::PlaceOf(int64_t offset, FilePlace* place) const {
  for (const Block* block : {&head_, &previous_, &latest_}) {
    // End() itself counts, so the end of the output has a place.
    if (offset < block->start || offset > block->End()) continue;
    *place = Advanced(block->place, block->bytes.data(),
                      static_cast<size_t>(offset - block->start));
    return true;
  }
  return false;
}
