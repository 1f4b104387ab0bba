// gen [--seed S] [--letters N] [--digits M] [--min-face A] [--max-face B]
//     INPUT ANSWER
// Writes a random test and its optimal length; the same options give the
// same test on every machine.

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/text.h"
#include "tools/jury_message.h"
#include "tools/option_number.h"
#include "tools/test_generator.h"
#include "tools/test_text.h"
#include "tools/whole_file.h"

namespace {

constexpr const char* kTool = "gen";
// 1 means that a well-formed command line could not be carried out, 2 that the command line itself
// was refused.
constexpr int kStatusFailed = 1;
constexpr int kStatusUsage = 2;

int Usage() {
  std::string text;
  text << "использование: gen [параметры] ВХОДНОЙ_ФАЙЛ ФАЙЛ_ОТВЕТА\n"_cp866
       << "  --seed S      зерно случайных чисел, 0 и больше (по умолчанию 1)\n"_cp866
       << "  --letters N   доска из первых N букв, 1..26 (по умолчанию 26)\n"_cp866
       << "  --digits M    доска из первых M цифр, 1..9 (по умолчанию 9)\n"_cp866
       << "  --min-face A  наименьшее число на грани (по умолчанию 1)\n"_cp866
       << "  --max-face B  наибольшее число на грани (по умолчанию 100);\n"_cp866
       << "                -32768 <= A <= B <= 32767"_cp866;
  Complain(kTool, text);
  return kStatusUsage;
}

// An option's name, the range handed to ParseOptionNumber, and where the number goes. value points
// at a local of main, which keeps its default when the option is not given.
struct NumberOption {
  const char* name;
  int64_t low;
  int64_t high;
  int64_t* value;
};

}  // namespace

int main(int argc, char** argv) {
  int64_t seed = 1;
  int64_t letters = kLetterCount;
  int64_t digits = kDigitCount;
  int64_t lowestFace = 1;
  int64_t highestFace = 100;
  const NumberOption options[] = {
      {"--seed", 0, INT64_MAX, &seed},
      {"--letters", 1, kLetterCount, &letters},
      {"--digits", 1, kDigitCount, &digits},
      {"--min-face", -32768, 32767, &lowestFace},
      {"--max-face", -32768, 32767, &highestFace},
  };
  const char* fileNames[2] = {nullptr, nullptr};
  int fileCount = 0;
  // Options and file names may be mixed in any order, and a repeated option overwrites its earlier
  // value: "--seed 5 in --seed 7 out" runs with seed 7.
  for (int i = 1; i < argc; ++i) {
    const NumberOption* option = nullptr;
    for (const NumberOption& candidate : options)
      if (std::strcmp(argv[i], candidate.name) == 0) option = &candidate;
    if (option != nullptr) {
      // The test for the last argument must come first, or ++i would step onto the null pointer
      // that ends argv. ++i also uses up the value, so the -5 of "--min-face -5" is not taken for
      // an unknown option.
      if (i + 1 == argc ||
          !ParseOptionNumber(argv[++i], option->low, option->high, option->value))
        return Usage();
    } else if (argv[i][0] == '-' || fileCount == 2) {
      // Reached by an unknown option, by a file name that begins with '-', and by a third file
      // name, for which fileNames has no room.
      return Usage();
    } else {
      fileNames[fileCount++] = argv[i];
    }
  }
  // The faces can be compared only after the loop, as either bound may come first or be left out:
  // "--min-face 200" alone is refused, because the highest face stays 100.
  if (fileCount != 2 || lowestFace > highestFace) return Usage();
  // One name for both would leave only the answer behind.
  if (std::strcmp(fileNames[0], fileNames[1]) == 0) return Usage();

  GeneratorSettings settings;
  // The option's low bound is 0, so the cast to unsigned keeps the value.
  settings.seed = static_cast<uint64_t>(seed);
  settings.board = BoardSize{static_cast<int32_t>(letters),
                             static_cast<int32_t>(digits)};
  settings.lowestFace = static_cast<int32_t>(lowestFace);
  settings.highestFace = static_cast<int32_t>(highestFace);
  DieTest test;
  DiePath solution;
  std::string message;
  // test and solution are used below only after GenerateMade; the other outcomes listed here
  // return first.
  switch (GenerateTest(settings, &test, &solution)) {
    case GenerateMade:
      break;
    case GenerateBoardTooSmall:
      Complain(kTool, message << "на доске из одной клетки нет ни одного пути"_cp866);
      return kStatusFailed;
    case GenerateNoReadableOptimum:
      // Adjacent literals are joined before the suffix applies, so the one _cp866 covers both
      // pieces.
      Complain(kTool, message << "за "_cp866 << int64_t{kGenerateAttempts}
                              << " попыток наименьшая длина ни разу не попала"
                                 " в -32768..32767: сузьте пределы граней"_cp866);
      return kStatusFailed;
  }

  const std::string contents[2] = {FormatTestInput(test),
                                   FormatAnswer(solution.length)};
  // The input goes first, so a failure on the answer leaves the input file already written.
  for (int i = 0; i < 2; ++i) {
    if (!WriteWholeFile(fileNames[i], contents[i])) {
      Complain(kTool, message << "не удалось записать файл "_cp866 << fileNames[i]);
      return kStatusFailed;
    }
  }
  return 0;
}
