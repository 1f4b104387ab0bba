#ifndef FRAMEWORK_CHECK_STREAM_H_
#define FRAMEWORK_CHECK_STREAM_H_

#include <cstddef>
#include <cstdint>

#include "framework/char_set.h"
#include "framework/result_code.h"
#include "framework/text.h"
#include "platform/platform.h"

// A read-only stream over one of the checker's three files, with one
// character of look-ahead. Every fault ends the run; the role decides whose
// fault it is.
struct CheckStream {
  static constexpr size_t kBufferSize = 64 * 1024;

  FixedString name;  // as given, cut to 255: only for messages
  StreamRole role = RoleInput;
  char current = 0;
  bool opened = false;
  int64_t size = 0;

  // Back to the zero-filled record of a process that has not started a run.
  void Reset();

  // The whole path is opened, however long; name keeps its first 255
  // characters for messages.
  void Open(const char* path, StreamRole streamRole);
  char ReadChar() {
    if (current == EofMark) ReadPastEnd();
    char taken = current;
    if (!opened) return taken;
    if (position_ < length_ && buffer_[position_] != EofMark) {
      current = buffer_[position_++];
    } else {
      Advance();
    }
    return taken;
  }
  bool Eof() const { return current == EofMark; }
  void Skip(const CharSet& set);
  bool SeekEof();
  void SetEnd(bool atEnd) { current = atEnd ? EofMark : ' '; }
  [[noreturn]] void Error(ResultCode code, TextView comment);
  void Close();

  FixedString ReadWord(const CharSet& skipSet, const CharSet& stopSet);
  int32_t ReadLongint();
  int16_t ReadInteger();

 private:
  [[noreturn]] void ReadPastEnd();
  void Advance();

  platform::FileHandle file_ = platform::kNoFile;
  size_t position_ = 0;
  size_t length_ = 0;
  char buffer_[kBufferSize];
};

// The length of a file that is already open; the run ends when it cannot be
// taken. Probing the open descriptor keeps read-only test files usable.
int64_t FileSizeByName(platform::FileHandle file, TextView name);

#endif  // FRAMEWORK_CHECK_STREAM_H_
