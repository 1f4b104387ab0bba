// A stand-in for the part of testlib's checker interface that the Polygon
// package's check.cpp uses, written for this project's tests so that they
// need no fetched file: registerTestlibCmd with its --testset and --group,
// inf/ouf/ans and their names, quitf, and testlib's rules that a checker
// must meet: exit 0 ok, 1 wrong answer, 2 presentation error, 3 failure,
// a missing output a presentation error, and an accepted output read to
// its end, or it is a presentation error ("Extra information").

#ifndef DIEPATH_TESTLIB_STAND_IN_H_
#define DIEPATH_TESTLIB_STAND_IN_H_

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

enum TResult { _ok = 0, _wa = 1, _pe = 2, _fail = 3 };

[[noreturn]] void quitf(TResult result, const char* format, ...);

struct InStream {
  std::string name;
  std::string bytes;
  size_t at = 0;

  bool Open(const char* path) {
    name = path;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    std::fclose(file);
    return true;
  }
  static bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  bool seekEof() {
    while (at < bytes.size() && Blank(bytes[at])) ++at;
    return at == bytes.size();
  }
  std::string readWord() {
    seekEof();
    size_t from = at;
    while (at < bytes.size() && !Blank(bytes[at])) ++at;
    return bytes.substr(from, at - from);
  }
};

inline InStream inf, ouf, ans;

inline void registerTestlibCmd(int argc, char* argv[]) {
  const char* files[3];
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    if ((std::strcmp(argv[i], "--testset") == 0 || std::strcmp(argv[i], "--group") == 0) &&
        i + 1 < argc) {
      ++i;
    } else if (count == 3) {
      quitf(_fail, "the stand-in takes no result file");
    } else {
      files[count++] = argv[i];
    }
  }
  if (count != 3) quitf(_fail, "Program must be run with three files");
  if (!inf.Open(files[0])) quitf(_fail, "cannot open the input");
  if (!ouf.Open(files[1])) quitf(_pe, "Output file not found");
  if (!ans.Open(files[2])) quitf(_fail, "cannot open the answer");
}

inline void quitf(TResult result, const char* format, ...) {
  if (result == _ok && !ouf.seekEof()) {
    std::fprintf(stderr, "wrong output format Extra information in the output file\n");
    std::exit(_pe);
  }
  static const char* const kWords[] = {"ok ", "wrong answer ", "wrong output format ", "FAIL "};
  std::fputs(kWords[result], stderr);
  va_list values;
  va_start(values, format);
  std::vfprintf(stderr, format, values);
  va_end(values);
  std::fputc('\n', stderr);
  std::exit(result);
}

#endif  // DIEPATH_TESTLIB_STAND_IN_H_
