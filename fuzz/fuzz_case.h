#ifndef FUZZ_FUZZ_CASE_H_
#define FUZZ_FUZZ_CASE_H_

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/memory/memory_platform.h"

// One fuzz input read as a run of the checker. Plain text on purpose, so that
// seeds are written by hand:
//
//   the first line is the header. Its first byte modulo 6 is the argument
//   count ('0' to '5' stand for themselves; none means 3). Each later byte
//   turns on a condition, and any other byte is ignored:
//     i o a   the input, output or answer file is missing
//     I O A   a read of that file fails half-way through it
//     s       the answer file's size cannot be taken
//     f       the result file cannot be written
//     c       reads deliver one byte at a time; each further c adds one
//     h       the machine is out of handles once none is open; each
//             further h allows one more
//   the rest, cut at every "~~~\n", gives the input, output and answer
//   files' bytes, the result file's name and the program's own path. The two
//   names lose one final line break; a part the input lacks is empty.
struct FuzzCase {
  static constexpr int kFileCount = 3;

  int argumentCount = 3;
  std::string fileBytes[kFileCount];
  bool missing[kFileCount] = {};
  bool readFails[kFileCount] = {};
  bool answerSizeFails = false;
  bool resultFileFails = false;
  size_t readChunk = SIZE_MAX;
  int handleLimit = INT_MAX;
  std::string resultName;
  std::string ownPath;
};

FuzzCase ReadFuzzCase(const uint8_t* data, size_t size);

// The name the checker gets for file i, as the command line passes it.
const char* FuzzFileName(int i);

// The name the result file is created by, if the checker writes one: the
// command line ends a name at its first NUL.
std::string NamedResultFile(const FuzzCase& fuzzCase, int argumentCount);

// Sets the machine up as the case says, with argumentCount arguments, and
// runs the whole checker on it; the exit status, or -1 if the run returned.
int RunFuzzCase(const FuzzCase& fuzzCase, int argumentCount,
                platform::MemoryPlatform& machine);

#endif  // FUZZ_FUZZ_CASE_H_
