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

bool WriteWholeFile(const char* path, const std::string& contents) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(contents.data(), 1, contents.size(), file) ==
                 contents.size();
  return std::fclose(file) == 0 && written;
}
