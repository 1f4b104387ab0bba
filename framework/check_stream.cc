#include "framework/check_stream.h"

#include "framework/blank_run.h"
#include "framework/check_observer.h"
#include "framework/messages.h"
#include "framework/quit.h"

void CheckStream::Reset() {
  name.Clear();
  role = RoleInput;
  current = 0;
  opened = false;
  faulted = false;
  size = 0;
  file_ = 0;
  consumed_ = 0;
  position_ = 0;
  length_ = 0;
  readSize_ = 0;
  buffer_[0] = EofMark;
}

void CheckStream::Open(const CheckFile& file, StreamRole streamRole) {
  name = FixedString().AppendShown(TextView::OfCString(file.name.text));
  role = streamRole;
  consumed_ = 0;
  position_ = 0;
  length_ = 0;
  readSize_ = kFirstReadSize;
  buffer_[0] = EofMark;
  platform::Files& files = *platform::Current().files;
  platform::OpenStatus status =
      file.source == CheckFile::Source::StandardInput
          ? files.OpenStandardInput(&file_)
          : files.OpenReadOnly(file.name, &file_);
  faulted = status == platform::OpenFault;
  if (status != platform::OpenOk) {
    opened = false;
    size = 0;
    // Out of descriptors or memory: the judge's machine is at fault, not the
    // file's owner, whichever file it is.
    if (status == platform::OpenNoResources) {
      Quit(ResultFail, Comment(messages::kCannotOpenFileNoResources, name));
    }
    // Whose fault the missing file is, start-up decides once every test
    // file is open; until then it reads as empty.
    SetEnd(true);
    return;
  }
  opened = true;
  size = FileSizeByName(file_, name);
  SetEnd(false);
  ReadChar();
}

void CheckStream::ReadPastEnd() { Error(ResultFail, Comment(messages::kReadPastEnd)); }

// The slow half of Step: no file, the buffer used up, or a 26 next.
void CheckStream::Advance() {
  if (!opened) return;
  if (position_ == length_) {
    consumed_ += static_cast<int64_t>(length_);
    position_ = 0;
    length_ = 0;
    buffer_[0] = EofMark;
    size_t wanted = readSize_;
    if (readSize_ < kBufferSize) readSize_ *= 2;
    switch (platform::Current().files->Read(file_, buffer_, wanted,
                                            &length_)) {
      case platform::ReadOk:
        buffer_[length_] = EofMark;
        break;
      case platform::ReadEnd:
        length_ = 0;
        SetEnd(true);
        return;
      case platform::ReadFailed:
        length_ = 0;
        // Where the bytes read end: the look-ahead is the buffer's last.
        ErrorAt(consumed_, TextView(), ResultFail, Comment(messages::kReadFailed));
    }
  }
  if (buffer_[position_] == EofMark) {
    SetEnd(true);
    return;
  }
  current = buffer_[position_++];
}

// Long runs of blanks (padded output) are passed over in the buffer many
// bytes at a time; the look-ahead ends up exactly where a byte-by-byte skip
// would leave it, a 26 included.
void CheckStream::SkipBlankRuns() {
  while (!Eof() && BlankChars.Contains(current)) {
    position_ += CountLeadingBlanks(buffer_ + position_, length_ - position_);
    Step();
  }
}

void CheckStream::Error(ResultCode code, const Comment& comment) {
  ErrorAt(Offset(), TextView(), code, comment);
}

void CheckStream::ErrorAt(int64_t offset, TextView token, ResultCode code,
                          const Comment& comment) {
  ObserveFault(role, offset, token);
  if (role == RoleOutput) Quit(code, comment);
  Quit(ResultFail, comment.InFile(name));
}

void CheckStream::Close() {
  if (opened) platform::Current().files->Close(file_);
  opened = false;
}

int64_t FileSizeByName(platform::FileHandle file, TextView name) {
  int64_t size = 0;
  if (!platform::Current().files->Size(file, &size)) {
    Quit(ResultFail, Comment(messages::kCannotOpenFile, name));
  }
  return size;
}
