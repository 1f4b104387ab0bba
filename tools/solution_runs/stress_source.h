#ifndef TOOLS_SOLUTION_RUNS_STRESS_SOURCE_H_
#define TOOLS_SOLUTION_RUNS_STRESS_SOURCE_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/jury_kit/case_generator.h"
#include "tools/jury_kit/die_case.h"
#include "tools/solution_runs/solution_process.h"

// Where stress takes its tests from: gen's own draws, by the set's kinds or
// one kind, or a jury's generator that takes a seed, its answers checked by
// the exact solver or given by a jury's model solution.

// Not one of the set's kinds: gen's single test, drawn by the board and face
// options.
inline constexpr int32_t kSingleTestKind = -1;
// Every kind in the set's order.
inline constexpr int32_t kEveryKind = -2;

struct StressSource {
  int64_t seed = 1;
  // Given any of the board and face options, the set's anywhere kind is
  // drawn as gen's single test with them; the special kinds stay.
  bool boardGiven = false;
  GeneratorSettings board;
  int32_t kind = kEveryKind;  // a CaseKind, or one of the two above
  // A jury's generator, run with the seed as its last argument, the test on
  // its standard output; and a model solution, the first number of its
  // output the answer. Empty: gen's own, and the exact solver.
  std::vector<std::string> generator;
  std::vector<std::string> model;
};

enum class [[nodiscard]] StressDraw : uint8_t {
  StressDrawn,
  // No draw of gen's gave a readable length: the options' fault.
  StressNoReadableLength,
  // The jury's generator or model failed, or gave a test that is not sound.
  StressJuryFault,
};
using enum StressDraw;

struct StressTest {
  DieCase test;
  DiePath solution;  // the exact solver's
  std::string remake;  // the command that gives the same test
  std::string fault;   // for StressJuryFault: why, in UTF-8
};

// Runs a jury's program on input (its bytes) under the solution's limits.
using ProgramRunner =
    std::function<SolutionRun(const std::vector<std::string>& command, const std::string& input)>;

// Test number index (from 1) of the run that source fixes.
StressDraw DrawStressTest(const StressSource& source, int64_t index, const ProgramRunner& run,
                          StressTest* drawn);

#endif  // TOOLS_SOLUTION_RUNS_STRESS_SOURCE_H_
