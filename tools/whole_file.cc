/*
 * Reads and writes whole files in binary mode, reporting any failure as false.
 */
#include "tools/whole_file.h"

#include <cstdio>

bool ReadWholeFile(const char* path, std::string* contents) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  contents->clear();
  char block[4096];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, file)) > 0)
    contents->append(block, count);
  // fread returns 0 at the end and on error alike; ferror tells them apart and must come before
  // fclose.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

bool WriteWholeFile(const char* path, const std::string& contents) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(contents.data(), 1, contents.size(), file) ==
                 contents.size();
  // Closing comes first so that a short write still releases the file.
  return std::fclose(file) == 0 && written;
}
