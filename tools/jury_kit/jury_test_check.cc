/*
 * Checks a jury's test in steps and returns the message of the first one that fails. The parsed
 * input goes to the solver, and the length found there is compared with the integer that the
 * framework's own answer stream reads from the answer. Each step relies on the ones before it, so
 * their order matters.
 */
#include "tools/jury_kit/jury_test_check.h"

#include "framework/check_file.h"
#include "framework/integer_syntax.h"
#include "framework/run_state.h"
#include "tools/jury_kit/canonical_input.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/in_process_run.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

// The answer's first token, read as the checker reads the jury's length.
bool ReadAnswerLength(const std::string& answer, int32_t* length) {
  platform::MemoryPlatform machine;
  machine.files["answer"].bytes = answer;
  // Only an exit status of -1 counts as a completed reading; after any other, *length is not to be
  // used.
  return RunInProcess(machine, nullptr, [length] {
           ResetRunState();
           answerStream.Open(CheckFile::Named("answer"), RoleAnswer);
           *length = answerStream.ReadInteger();
           answerStream.Close();
         }).exitStatus == -1;
}

}  // namespace

std::string JuryTestFault(TextView input, const std::optional<std::string>& answer) {
  InputFault fault;
  DieCase test;
  if (!ReadCanonicalInput(input, &test, &fault)) {
    std::string where = Say(texts::kInput);
    if (fault.line > 0)
      where += " " + std::to_string(fault.line) + ":" + std::to_string(fault.column);
    return where + ": " + fault.reason;
  }
  DiePath optimum;
  // Answers are read within -32768..32767, so no answer file could state an optimum outside it.
  if (SolveDiePath(test, &optimum) != SolveFound || !FitsInteger(optimum.length))
    return Say(texts::kInputTheLeastLengthIs) +
           std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest);
  if (!answer) return Say(texts::kNoAnswerFile);
  int32_t length = 0;
  if (!ReadAnswerLength(*answer, &length))
    return Say(texts::kAnswerItDoesNotStart) +
           std::to_string(kIntegerLowest) + ".." + std::to_string(kIntegerHighest);
  if (length != optimum.length)
    return Say(texts::kAnswer) + std::to_string(length) +
           Say(texts::kButTheLeastLengthIs) +
           std::to_string(optimum.length);
  return std::string();
}
