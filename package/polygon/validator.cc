// The Polygon package's files/validator.cpp: the jury tools' own test of an
// input, as diepath-validate makes it, in the convention of Polygon's
// validators: the test on standard input, exit 0 when it is valid, 3 (as
// testlib's) with where and why on standard error when it is not. The
// arguments, such as --testset and --group, do not change what is valid.

#include <cstdio>
#include <string>

#include "tools/jury_kit/canonical_input.h"

int main() {
  std::string file;
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, stdin)) > 0) file.append(block, got);
  InputFault fault;
  if (!std::ferror(stdin) && ValidateCaseInput(TextView(file.data(), file.size()), &fault))
    return 0;
  std::fprintf(stderr, "FAIL line %zu, column %zu: %s\n", fault.line, fault.column,
               fault.reason.c_str());
  return 3;
}
