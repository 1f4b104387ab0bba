/*
 * Gives pairs of an input and an answer to JuryTestFault and compares the whole message, places
 * and numbers included, so the expected texts hold only in a Russian locale.
 */
#include "tools/jury_kit/jury_test_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TrustCase {
  const char* label;
  std::string input;
  // std::nullopt means there is no answer file, while "" is a file with nothing in it; the two
  // give different faults.
  std::optional<std::string> answer;
  std::string fault;  // empty: trusted
};

// The least length of "a1 c1" over these faces is 120 (the checker's own
// accepted example).
TEST(JuryTestCheckTest, TrustsOnlyAValidInputWithItsLeastLength) {
  // The walk a1 b1 c1 scores 50 + 40 + 30 = 120.
  const std::string good = "a1 c1\n10 20 30 40 50 60\n";
  // Columns count from 1, so the second blank after a1 is at 1:4. Only the answer's first token is
  // compared, so a path after 120 changes nothing.
  const TrustCase cases[] = {
      {"a valid test", good, "120\n", ""},
      {"the solver's whole output as the answer", good, "120\na1 b1 c1\n", ""},
      {"blanks around the answer, as the checker reads it", good, " \n120 \n", ""},
      {"two blanks between the cells", "a1  c1\n10 20 30 40 50 60\n", "120\n",
       "вход 1:4: ожидалось: буква a–z конечной клетки, а стоит пробел"},
      {"a plus sign", "a1 c1\n+10 20 30 40 50 60\n", "120\n",
       "вход 2:1: ожидалось: число грани 1, цифра или «-», а стоит «+»"},
      {"an answer below the optimum", good, "110\n", "ответ 110, а наименьшая длина 120"},
      {"an answer above the optimum", good, "130\n", "ответ 130, а наименьшая длина 120"},
      {"an answer past the checker's integers", good, "40000\n",
       "ответ: в начале нет длины в -32768..32767"},
      {"a word for an answer", good, "ninety\n", "ответ: в начале нет длины в -32768..32767"},
      {"an empty answer", good, "", "ответ: в начале нет длины в -32768..32767"},
      {"no answer file", good, std::nullopt, "нет файла ответа"},
  };
  for (const TrustCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(JuryTestFault(TextView(c.input.data(), c.input.size()), c.answer), c.fault);
  }
}

}  // namespace
