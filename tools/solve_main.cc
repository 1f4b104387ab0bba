// solve [--letters N] [--digits M] INPUT
// Prints the least length of the test and one path of that length, in the
// form a contestant prints them.

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/text.h"
#include "tools/die_solver.h"
#include "tools/jury_message.h"
#include "tools/option_number.h"
#include "tools/test_input_reader.h"
#include "tools/test_text.h"
#include "tools/whole_file.h"

namespace {

constexpr const char* kTool = "solve";
// Also the status when the file cannot be read or the answer cannot be written.
constexpr int kStatusBadTest = 1;
constexpr int kStatusUsage = 2;

int Usage() {
  std::string text;
  text << "использование: solve [--letters N] [--digits M] ВХОДНОЙ_ФАЙЛ\n"_cp866
       << "  --letters N  доска из первых N букв, 1..26 (по умолчанию 26)\n"_cp866
       << "  --digits M   доска из первых M цифр, 1..9 (по умолчанию 9)"_cp866;
  Complain(kTool, text);
  return kStatusUsage;
}

}  // namespace

int main(int argc, char** argv) {
  BoardSize board;
  const char* inputName = nullptr;
  for (int i = 1; i < argc; ++i) {
    // Points at the board's field when the argument is one of the two options, so both share the
    // parsing below; null means a file name or a wrong argument.
    int32_t* count = nullptr;
    int64_t most = 0;
    if (std::strcmp(argv[i], "--letters") == 0) {
      count = &board.letterCount;
      most = kLetterCount;
    } else if (std::strcmp(argv[i], "--digits") == 0) {
      count = &board.digitCount;
      most = kDigitCount;
    }
    if (count != nullptr) {
      int64_t value = 0;
      // The test for a missing value comes first, so that ++i does not step past the last
      // argument. The same ++i uses the value up: after --letters 5 the loop goes on with the
      // argument behind the 5.
      if (i + 1 == argc || !ParseOptionNumber(argv[++i], 1, most, &value))
        return Usage();
      *count = static_cast<int32_t>(value);
    } else if (argv[i][0] == '-' || inputName != nullptr) {
      // A second file name is refused, and so is anything else that starts with '-'; a file so
      // named can be given as ./-name.
      return Usage();
    } else {
      inputName = argv[i];
    }
  }
  if (inputName == nullptr) return Usage();

  std::string file;
  if (!ReadWholeFile(inputName, &file)) {
    std::string message;
    Complain(kTool, message << "не удалось прочитать файл "_cp866 << inputName);
    return kStatusBadTest;
  }
  DieTest test;
  InputReading reading = ReadTestInput(TextView(file.data(), file.size()), &test);
  if (reading.outcome != InputOk) {
    std::string message;
    Complain(kTool, message << inputName << ": "
                            << DescribeInputFault(reading));
    return kStatusBadTest;
  }

  DiePath path;
  // Shared by the cases below and the length check. Each use returns at once, so the text is still
  // empty wherever it is begun.
  std::string message;
  // Only SolveFound goes on past the switch, so the path is read only after it was found.
  switch (SolveDiePath(test, board, kPathCellLimit, &path)) {
    case SolveFound:
      break;
    case SolveOffBoard:
      Complain(kTool, message << "начальная или конечная клетка вне доски "_cp866
                              << int64_t{board.letterCount} << "x"
                              << int64_t{board.digitCount});
      return kStatusBadTest;
    case SolveNoPath:
      Complain(kTool, message << "на доске "_cp866 << int64_t{board.letterCount}
                              << "x" << int64_t{board.digitCount}
                              << " нет пути из 2..999 клеток"_cp866);
      return kStatusBadTest;
  }
  // A path was found, but its length must also be one the checker can read: by the bounds in the
  // message, 32767 is printed and 32768 refused.
  if (!FitsCheckerInteger(path.length)) {
    Complain(kTool,
             message << "тест негоден: наименьшая длина "_cp866 << path.length
                     << " вне пределов -32768..32767, проверка её не прочтёт"_cp866);
    return kStatusBadTest;
  }

  std::string output = FormatContestantOutput(path);
  // fwrite may only fill the buffer, and a full disk then shows at the flush, so both must succeed
  // before the status is 0.
  if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
      std::fflush(stdout) != 0)
    return kStatusBadTest;
  return 0;
}
