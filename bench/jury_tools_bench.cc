// The jury tools' costs per test, in process, on the largest inputs: 999
// cells of negative faces make the solver run every layer.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/jury_kit/canonical_input.h"
#include "tools/jury_kit/die_solver.h"
#include "tools/jury_kit/input_reader.h"

namespace {

struct BenchInput {
  const char* name;
  const char* file;
};

// Far corners with paying loops, the cell limit binding, and positive faces
// that end the search early.
const BenchInput kInputs[] = {
    {"corners_negative", "a1 z9\n-5 -3 -7 -1 -2 -4\n"},
    {"loop_at_limit", "a1 a1\n-32 -32 -32 -32 -32 -32\n"},
    {"corners_positive", "a1 z9\n1 2 3 4 5 6\n"},
};

void BM_Solve(benchmark::State& state) {
  const std::string file = kInputs[state.range(0)].file;
  state.SetLabel(kInputs[state.range(0)].name);
  DieCase test;
  ReadCaseInput(TextView(file.data(), file.size()), &test);
  for (auto _ : state) {
    DiePath path;
    benchmark::DoNotOptimize(SolveDiePath(test, &path));
    benchmark::DoNotOptimize(path.length);
  }
}
BENCHMARK(BM_Solve)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Validate(benchmark::State& state) {
  const std::string file = kInputs[state.range(0)].file;
  state.SetLabel(kInputs[state.range(0)].name);
  for (auto _ : state) {
    InputFault fault;
    benchmark::DoNotOptimize(ValidateCaseInput(TextView(file.data(), file.size()), &fault));
  }
}
BENCHMARK(BM_Validate)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
