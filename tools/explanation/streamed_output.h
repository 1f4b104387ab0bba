#ifndef TOOLS_EXPLANATION_STREAMED_OUTPUT_H_
#define TOOLS_EXPLANATION_STREAMED_OUTPUT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/memory/memory_platform.h"

// A place in a file, both from 1.
struct FilePlace {
  size_t line = 1;
  size_t column = 1;
};

// The place after bytes, which begin at from.
FilePlace Advanced(FilePlace from, const char* bytes, size_t length);

// An output read once from where it is, a block at a time as the checker
// asks for it, so that neither a pipe nor its size stands in the way: its
// first MiB is kept for every later run on it and for explain's own look,
// and past that the last two blocks read, where a fault is found.
class StreamedOutput final : public platform::StreamedBytes {
 public:
  // Takes file; size: none known is 0.
  StreamedOutput(std::FILE* file, int64_t size);
  ~StreamedOutput();
  StreamedOutput(const StreamedOutput&) = delete;
  StreamedOutput& operator=(const StreamedOutput&) = delete;

  // Bytes no longer kept fail to read.
  platform::ReadStatus ReadAt(int64_t offset, char* buffer, size_t capacity,
                              size_t* length) override;
  int64_t Size() override { return size_; }

  // The kept bytes from offset on, at most count of them.
  std::string KeptBytes(int64_t offset, size_t count) const;
  // False where the bytes before offset are no longer kept.
  bool PlaceOf(int64_t offset, FilePlace* place) const;

 private:
  struct Block {
    int64_t start = 0;
    std::string bytes;
    FilePlace place;  // of its first byte
    int64_t End() const { return start + static_cast<int64_t>(bytes.size()); }
  };
  void Keep(const char* bytes, size_t length);

  std::FILE* file_;
  int64_t size_;
  int64_t read_ = 0;  // from the file
  bool ended_ = false;
  bool failed_ = false;
  Block head_;
  Block previous_;
  Block latest_;
};

#endif  // TOOLS_EXPLANATION_STREAMED_OUTPUT_H_
