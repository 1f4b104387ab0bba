#include "framework/check_stream.h"

#include "framework/messages.h"
#include "framework/quit.h"

void CheckStream::Reset() {
  name.Clear();
  role = RoleInput;
  current = 0;
  opened = false;
  size = 0;
  file_ = platform::kNoFile;
  position_ = 0;
  length_ = 0;
}

void CheckStream::Open(const char* path, StreamRole streamRole) {
  name = FixedString(TextView::OfCString(path));
  role = streamRole;
  position_ = 0;
  length_ = 0;
  file_ = platform::Current().files->OpenReadOnly(path);
  if (file_ == platform::kNoFile) {
    opened = false;
    size = 0;
    if (role == RoleOutput) {
      Error(ResultPresentationError,
            FixedString(messages::kMissingFile).Append(name));
    }
    SetEnd(true);
    return;
  }
  opened = true;
  size = FileSizeByName(file_, name);
  SetEnd(false);
  ReadChar();
}

void CheckStream::ReadPastEnd() { Error(ResultFail, messages::kReadPastEnd); }

// The slow half of ReadChar: the buffer is used up or holds a 26.
void CheckStream::Advance() {
  if (position_ == length_) {
    position_ = 0;
    length_ = 0;
    switch (platform::Current().files->Read(file_, buffer_, kBufferSize,
                                            &length_)) {
      case platform::ReadOk:
        break;
      case platform::ReadEnd:
        length_ = 0;
        SetEnd(true);
        return;
      case platform::ReadFailed:
        length_ = 0;
        Error(ResultFail, messages::kReadFailed);
    }
  }
  if (buffer_[position_] == EofMark) {
    SetEnd(true);
    return;
  }
  current = buffer_[position_++];
}

void CheckStream::Skip(const CharSet& set) {
  while (!Eof() && set.Contains(current)) ReadChar();
}

bool CheckStream::SeekEof() {
  Skip(BlankChars);
  return Eof();
}

void CheckStream::Error(ResultCode code, TextView comment) {
  if (role == RoleOutput) Quit(code, comment);
  Quit(ResultFail,
       FixedString(comment).Append(" (").Append(name).Append(")"));
}

void CheckStream::Close() {
  if (opened) platform::Current().files->Close(file_);
  opened = false;
}

int64_t FileSizeByName(platform::FileHandle file, TextView name) {
  int64_t size = 0;
  if (!platform::Current().files->Size(file, &size)) {
    Quit(ResultFail, FixedString(messages::kCannotOpenFile).Append(name));
  }
  return size;
}
