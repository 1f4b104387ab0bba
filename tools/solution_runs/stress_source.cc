/*
 * Makes one numbered test of a stress run, drawn in this process by gen's own generator or printed
 * by a jury's generator that the caller's ProgramRunner runs. A jury's test goes through a chain
 * of checks in DrawStressTest: how the generator ended, the form of its input, the exact solver,
 * and the model's answer when there is a model. The first check that fails ends the draw with a
 * fault for the user. The remake command is set before any of this can fail, so a failed draw can
 * be repeated too.
 */
#include "tools/solution_runs/stress_source.h"

#include "framework/reading_rules.h"
#include "tools/jury_kit/canonical_input.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/jury_test_check.h"
#include "tools/jury_kit/tool_texts.h"

namespace {

std::string Joined(const std::vector<std::string>& command) {
  std::string text;
  for (const std::string& part : command) text += (text.empty() ? "" : " ") + part;
  return text;
}

// How a jury's program ended when it did not end well; empty when it did.
std::string Failure(const SolutionRun& run) {
  switch (run.end) {
    case SolutionExited:
      // Status 0 alone counts as a good end; the empty string is what callers test for.
      return run.exitStatus == 0 ? std::string()
                                 : Say(texts::kExitStatus) +
                                       std::to_string(run.exitStatus);
    case SolutionSignalled: return Say(texts::kKilledBySignal) + std::to_string(run.signal);
    case SolutionCpuLimit:
    case SolutionWallLimit: return Say(texts::kOverTheTimeLimit);
    case SolutionMemoryLimit: return Say(texts::kOverTheMemoryLimit);
    case SolutionOutputLimit: return Say(texts::kOverTheOutputLimit);
    case SolutionNotStarted: return Say(texts::kProgramDidNotStart) + run.startFailure;
  }
  // Each enumerator returns above, so only a value outside the enum comes here, and the text, not
  // being empty, makes it a failure.
  return "?";
}

std::string SingleCommand(const GeneratorSettings& board) {
  return "diepath-gen --seed " + std::to_string(board.seed) + " --letters " +
         std::to_string(board.area.letterCount) + " --digits " +
         std::to_string(board.area.digitCount) + " --min-face " +
         std::to_string(board.lowestFace) + " --max-face " + std::to_string(board.highestFace) +
         Say(texts::kINPUTANSWER);
}

std::string SetCommand(int64_t seed, int32_t setIndex) {
  return "diepath-gen --seed " + std::to_string(seed) + " --set-test " +
         std::to_string(setIndex) + Say(texts::kINPUTANSWER);
}

// The index in gen's set of the nth test (from 1) of the kind.
int32_t SetIndexOfKind(CaseKind kind, int64_t nth) {
  // Walks the set from index 1 and counts the matches: if the kind first comes at index 3, nth 1
  // gives 3. The loop ends only because the kind comes again in the set.
  int32_t index = 0;
  for (int64_t found = 0; found < nth;)
    if (KindOfSetCase(++index) == kind) ++found;
  return index;
}

StressDraw DrawOwn(const StressSource& source, int64_t index, StressTest* drawn) {
  // With a board given, a run of every kind draws the anywhere tests singly and leaves the other
  // kinds to the set. The index is first brought into 1..kCaseKindCount, so kCaseKindCount + 1
  // asks for the kind at 1 again.
  const bool single = source.kind == kSingleTestKind ||
                      (source.kind == kEveryKind && source.boardGiven &&
                       KindOfSetCase(static_cast<int32_t>((index - 1) % kCaseKindCount + 1)) ==
                           KindAnywhere);
  if (single) {
    GeneratorSettings board = source.board;
    // Test 1 takes the source's seed itself; seed 5 and index 3 give 7. The remake command is made
    // from this moved seed, so it needs no index.
    board.seed = static_cast<uint64_t>(source.seed + index - 1);
    drawn->remake = SingleCommand(board);
    return GenerateCase(board, &drawn->test, &drawn->solution) == GenerateMade
               ? StressDrawn
               : StressNoReadableLength;
  }
  // Here the seed stays the same for the whole run and the index picks the test. For one kind, the
  // index counts only the tests of that kind, so it is turned into the set's own index.
  const int32_t setIndex = source.kind == kEveryKind
                               ? static_cast<int32_t>(index)
                               : SetIndexOfKind(static_cast<CaseKind>(source.kind), index);
  drawn->remake = SetCommand(source.seed, setIndex);
  return GenerateSetCase(static_cast<uint64_t>(source.seed), setIndex, &drawn->test,
                         &drawn->solution)
             ? StressDrawn
             : StressNoReadableLength;
}

StressDraw JuryFault(StressTest* drawn, std::string fault) {
  drawn->fault = std::move(fault);
  return StressJuryFault;
}

}  // namespace

StressDraw DrawStressTest(const StressSource& source, int64_t index, const ProgramRunner& run,
                          StressTest* drawn) {
  // Without a generator the model is not run, even when one is given.
  if (source.generator.empty()) return DrawOwn(source, index, drawn);
  std::vector<std::string> command = source.generator;
  // The command is a copy, so the seed added here does not pile up in the source from one test to
  // the next.
  command.push_back(std::to_string(source.seed + index - 1));
  drawn->remake = Joined(command);
  const SolutionRun generated = run(command, std::string());
  const std::string failure = Failure(generated);
  if (!failure.empty())
    return JuryFault(drawn, Say(texts::kTheGenerator) + failure);
  const std::string& input = generated.output;
  InputFault fault;
  if (!ReadCanonicalInput(TextView(input.data(), input.size()), &drawn->test, &fault))
    return JuryFault(drawn, Say(texts::kTheGeneratorGaveAnInvalid) +
                                std::to_string(fault.line) + ":" + std::to_string(fault.column) +
                                ": " + fault.reason);
  // The solver also fills the solution the test carries. A length that does not fit is refused
  // together with a test that has no solution, and both give the same message with the bounds.
  if (SolveDiePath(drawn->test, &drawn->solution) != SolveFound ||
      !FitsInteger(drawn->solution.length))
    return JuryFault(drawn, Say(texts::kTheGeneratorGaveATest) +
                                std::to_string(kIntegerLowest) + ".." +
                                std::to_string(kIntegerHighest));
  if (source.model.empty()) return StressDrawn;
  // The model reads the very bytes the generator printed, not a test written out anew.
  const SolutionRun modelled = run(source.model, input);
  const std::string modelFailure = Failure(modelled);
  if (!modelFailure.empty())
    return JuryFault(drawn, Say(texts::kTheModelSolution) + modelFailure);
  // The model's output is only checked; drawn->solution stays the exact solver's.
  const std::string answerFault =
      JuryTestFault(TextView(input.data(), input.size()), modelled.output);
  if (!answerFault.empty())
    return JuryFault(drawn, Say(texts::kTheModelSolutionColon) + answerFault);
  return StressDrawn;
}
