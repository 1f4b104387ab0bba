#ifndef FRAMEWORK_CHECK_STREAM_H_
#define FRAMEWORK_CHECK_STREAM_H_

#include <cstddef>
#include <cstdint>

#include "framework/char_set.h"
#include "framework/check_file.h"
#include "framework/reading_rules.h"
#include "framework/result_code.h"
#include "framework/text.h"
#include "framework/verdict.h"
#include "platform/platform.h"

// Whose file a stream reads; it decides who is at fault for bad data.
enum StreamRole : uint8_t {
  RoleInput = 0,
  RoleOutput = 1,
  RoleAnswer = 2,
};

// A read-only stream over one of the checker's three files, with one
// character of look-ahead. Every fault ends the run; the role decides whose
// fault it is.
struct CheckStream {
  // Big enough that reading costs little more than copying (a long blank
  // tail is read about as fast as a plain copy reads it); small enough that
  // an output of any size keeps the peak memory well under a megabyte.
  static constexpr size_t kBufferSize = 128 * 1024;
  // Each read doubles from this one up to the whole buffer: the files read
  // for a few tokens touch a page of their buffers, not all of them, however
  // long the files are.
  static constexpr size_t kFirstReadSize = 4 * 1024;
  // Doubling must land on the buffer's size, or a read would overrun it.
  static_assert(kBufferSize % kFirstReadSize == 0 &&
                ((kBufferSize / kFirstReadSize) &
                 (kBufferSize / kFirstReadSize - 1)) == 0);

  // Only for messages: as shown in them, cut to 255.
  FixedString name{FixedString::ZeroFilled{}};
  StreamRole role = RoleInput;
  char current = 0;
  bool opened = false;
  // Not opened, though a file is there: the machine failed on it.
  bool faulted = false;
  int64_t size = 0;

  // Back to the zero-filled record of a process that has not started a run.
  void Reset();

  // The whole path is opened, however long; name keeps its first 255
  // characters for messages. A file that cannot be opened leaves opened
  // false (and faulted true when a file was there) and reads as empty,
  // whatever the role; the machine out of descriptors or memory, or a size
  // that cannot be taken, ends the run.
  void Open(const CheckFile& file, StreamRole streamRole);
  char ReadChar() {
    if (current == EofMark) ReadPastEnd();
    char taken = current;
    Step();
    return taken;
  }
  bool Eof() const { return current == EofMark; }
  void Skip(const CharSet& set) {
    // The blanks, which every skip of a check passes, take the inline path
    // that ReadWord's leading skip needs; a generic loop costs 5 % of a
    // 999-cell check.
    if (&set == &BlankChars) {
      SkipBlanks();
      return;
    }
    while (!Eof() && set.Contains(current)) Step();
  }
  bool SeekEof() {
    SkipBlanks();
    return Eof();
  }
  void SetEnd(bool atEnd) { current = atEnd ? EofMark : ' '; }
  // The byte offset in the file of the look-ahead; at the end, of where
  // reading stopped.
  int64_t Offset() const {
    return consumed_ + static_cast<int64_t>(position_) - (Eof() ? 0 : 1);
  }
  [[noreturn]] void Error(ResultCode code, const Comment& comment);
  // A fault found at offset, in token there, for an observer to be told.
  [[noreturn]] void ErrorAt(int64_t offset, TextView token, ResultCode code,
                            const Comment& comment);
  void Close();

  FixedString ReadWord(const CharSet& skipSet, const CharSet& stopSet) {
    Skip(skipSet);
    FixedString word;
    char* out = word.MutableData();
    size_t count = 0;
    // The look-ahead and the buffer position live in locals here: stores into
    // the word could alias the stream's fields and force a reload per byte.
    char look = current;
    size_t position = position_;
    while (look != EofMark && !stopSet.Contains(look)) {
      // Reported before the 256th character is consumed.
      if (count == kWordCapacity) WordTooLong(look, position, out);
      out[count++] = look;
      char next = buffer_[position];
      if (next != EofMark) {
        look = next;
        ++position;
      } else {
        position_ = position;
        Advance();
        look = current;
        position = position_;
      }
    }
    current = look;
    position_ = position;
    word.SetLength(count);
    return word;
  }
  // The word ReadWord(skipSet, stopSet) would read, when it is two
  // characters and they and the stop after them are already buffered: a
  // path's cell then costs a few loads, not a word's copy. Otherwise false,
  // with nothing consumed beyond the skip, and ReadWord reads the word.
  bool ReadPairWord(const CharSet& skipSet, const CharSet& stopSet,
                    char (&pair)[2]) {
    Skip(skipSet);
    if (current == EofMark || stopSet.Contains(current)) return false;
    // A 26 here may be the buffer's closing one, with stale bytes after it.
    char second = buffer_[position_];
    if (second == EofMark || stopSet.Contains(second)) return false;
    char after = buffer_[position_ + 1];
    if (after == EofMark || !stopSet.Contains(after)) return false;
    pair[0] = current;
    pair[1] = second;
    current = after;
    position_ += 2;
    return true;
  }
  int32_t ReadLongint() { return ReadNumber(false); }
  int16_t ReadInteger() { return static_cast<int16_t>(ReadNumber(true)); }

 private:
  // Both reads of a number in one, so that a fault names its token.
  int32_t ReadNumber(bool integer);
  [[noreturn]] void ReadPastEnd();
  // The look-ahead moves on by one character; not at the end. A 26 after
  // the buffered bytes sends the end of the buffer down the slow path with
  // the 26s of the file, so the fast path tests one byte.
  void Step() {
    char next = buffer_[position_];
    if (next != EofMark) {
      current = next;
      ++position_;
    } else {
      Advance();
    }
  }
  void Advance();
  __attribute__((always_inline)) void SkipBlanks() {
    if (!BlankChars.Contains(current)) return;
    // One blank between tokens is the common case.
    char next = buffer_[position_];
    if (next != EofMark && !BlankChars.Contains(next)) {
      current = next;
      ++position_;
      return;
    }
    SkipBlankRuns();
  }
  void SkipBlankRuns();
  [[noreturn]] void WordTooLong(char look, size_t position, const char* word);

  // Open sets the file and the first read's size. Zero until then, so the
  // process's streams lie in zero-filled memory, not in the binary's data,
  // where their buffers would cost pages of their own.
  platform::FileHandle file_ = 0;
  int64_t consumed_ = 0;  // the bytes read before the buffer's
  size_t position_ = 0;
  size_t length_ = 0;
  size_t readSize_ = 0;
  // Reset and each refill put a 26 after the bytes. On a cache line: the
  // kernel's copy into it and the wide scans over it run a few per cent
  // faster so on a long file.
  alignas(64) char buffer_[kBufferSize + 1] = {};
};

// The length of a file that is already open; the run ends when it cannot be
// taken. Probing the open descriptor keeps read-only test files usable.
int64_t FileSizeByName(platform::FileHandle file, TextView name);

#endif  // FRAMEWORK_CHECK_STREAM_H_
