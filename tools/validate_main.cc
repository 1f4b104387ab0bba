// diepath-validate [INPUT]
// Judges a test's input as an input validator of a problem package does:
// standard input unless a file is named; exit status 42 when the test is
// valid, 43 when it is not, with where and why on standard error.

#include <cerrno>
#include <cstdio>
#include <string>

#include "tools/canonical_input.h"
#include "tools/command_line.h"
#include "tools/jury_message.h"
#include "util/whole_file.h"

namespace {

constexpr int kStatusValid = 42;
constexpr int kStatusInvalid = 43;

const ToolSyntax kSyntax = {
    "diepath-validate", "[ВХОДНОЙ_ФАЙЛ]",
    "Проверяет входной файл теста: ровно тот вид, что пишет diepath-gen (\"a1 c3\",\n"
    "LF, шесть чисел через пробел, LF), числа в -32768..32767 и наименьшая\n"
    "длина в -32768..32767. Без файла читает стандартный ввод. Код выхода 42 —\n"
    "тест годен, 43 — нет (где и почему — в стандартный поток ошибок).",
    0, 1};

}  // namespace

int main(int argc, char** argv) {
  ParsedCommandLine parsed = ParseCommandLine(kSyntax, {}, argc, argv);
  int status = 0;
  if (!ProceedWith(kSyntax, parsed, &status)) return status;

  const bool named = !parsed.arguments.empty();
  const std::string name = named ? parsed.arguments[0] : "-";
  std::string file;
  errno = 0;
  if (!(named ? ReadWholeFile(name.c_str(), &file) : ReadWholeStream(stdin, &file))) {
    Complain(kSyntax.tool, name + ": не удалось прочитать" + SystemReason());
    return kStatusInvalid;
  }
  InputFault fault;
  if (ValidateCaseInput(TextView(file.data(), file.size()), &fault))
    return kStatusValid;
  std::string where = name + ":";
  if (fault.line > 0)
    where += std::to_string(fault.line) + ":" + std::to_string(fault.column) + ":";
  Complain(kSyntax.tool, where + " " + fault.reason);
  return kStatusInvalid;
}
