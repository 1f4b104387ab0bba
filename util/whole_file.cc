/*
 * Moves whole files and streams into strings, and strings into files. The path readers open the
 * file, hand it to the matching stream reader and close it; the stream readers leave closing to
 * their caller. A read that fails midway leaves the bytes read so far in contents.
 */
#include "util/whole_file.h"

bool ReadWholeFile(const char* path, std::string* contents) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  bool read = ReadWholeStream(file, contents);
  std::fclose(file);
  return read;
}

bool ReadWholeStream(std::FILE* stream, std::string* contents) {
  contents->clear();
  char block[4096];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, stream)) > 0)
    contents->append(block, count);
  return std::ferror(stream) == 0;
}

BoundedRead ReadStreamUpTo(std::FILE* stream, size_t limit, std::string* contents) {
  contents->clear();
  char block[4096];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, stream)) > 0) {
    // The size never passes limit, so the subtraction cannot wrap. With limit 5000, a first block
    // of 4096 leaves 904, and a next block of 905 is refused.
    if (count > limit - contents->size()) {
      contents->clear();
      return BoundedReadTooLarge;
    }
    contents->append(block, count);
  }
  return std::ferror(stream) == 0 ? BoundedReadWhole : BoundedReadFailed;
}

BoundedRead ReadFileUpTo(const char* path, size_t limit, std::string* contents) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return BoundedReadFailed;
  BoundedRead read = ReadStreamUpTo(file, limit, contents);
  std::fclose(file);
  return read;
}

bool WriteWholeFile(const char* path, const std::string& contents) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(contents.data(), 1, contents.size(), file) ==
                 contents.size();
  // fclose flushes buffered bytes, so its failure means a failed write.
  return std::fclose(file) == 0 && written;
}
