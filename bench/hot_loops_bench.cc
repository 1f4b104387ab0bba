// The checker's hot loops in process, on the in-memory platform.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "die_path/run_checker.h"
#include "framework/run_state.h"
#include "platform/memory/memory_platform.h"

namespace {

// A path that walks back and forth between a1 and b1: valid steps, so the
// replay runs to the end.
std::string Path(int cells) {
  std::string path;
  for (int i = 0; i < cells; ++i) path += i % 2 == 0 ? "a1 " : "b1 ";
  return path;
}

// The stream reads a file of the given bytes from its start.
void OpenOutput(platform::MemoryPlatform& machine, const std::string& bytes) {
  machine.files["out"].bytes = bytes;
  outputStream.Open(CheckFile::Named("out"), RoleOutput);
}

void BM_ReadWord(benchmark::State& state) {
  platform::MemoryPlatform machine;
  machine.Install();
  const std::string path = Path(999);
  for (auto _ : state) {
    ResetRunState();
    OpenOutput(machine, path);
    while (!outputStream.SeekEof()) {
      benchmark::DoNotOptimize(outputStream.ReadWord(BlankChars, BlankChars));
    }
    outputStream.Close();
  }
  state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_ReadWord);

void BM_ReadInteger(benchmark::State& state) {
  platform::MemoryPlatform machine;
  machine.Install();
  std::string numbers;
  for (int i = 0; i < 1000; ++i) numbers += std::to_string(i * 31 - 15000) + "\n";
  for (auto _ : state) {
    ResetRunState();
    OpenOutput(machine, numbers);
    for (int i = 0; i < 1000; ++i) {
      benchmark::DoNotOptimize(outputStream.ReadInteger());
    }
    outputStream.Close();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReadInteger);

// SeekEof over a MiB of nothing but blanks.
void SkipBlanks(benchmark::State& state, const std::string& blanks) {
  platform::MemoryPlatform machine;
  machine.Install();
  for (auto _ : state) {
    ResetRunState();
    OpenOutput(machine, blanks);
    benchmark::DoNotOptimize(outputStream.SeekEof());
    outputStream.Close();
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(blanks.size()));
}

void BM_SkipBlanks(benchmark::State& state) {
  std::string blanks;
  const char cycle[] = "          \t    \r\n";
  while (blanks.size() < (1u << 20)) blanks += cycle;
  SkipBlanks(state, blanks);
}
BENCHMARK(BM_SkipBlanks);

// The four blanks at random, none more likely: no block is all alike.
void BM_SkipMixedBlanks(benchmark::State& state) {
  std::string blanks(1u << 20, ' ');
  uint32_t random = 12345;
  for (char& blank : blanks) {
    random = random * 1103515245u + 12345u;
    blank = " \t\r\n"[(random >> 16) & 3];
  }
  SkipBlanks(state, blanks);
}
BENCHMARK(BM_SkipMixedBlanks);

// The whole check of a 999-cell path, from start-up to the verdict.
void BM_CheckDiePath(benchmark::State& state) {
  platform::MemoryPlatform machine;
  machine.files["input.txt"].bytes = "a1 a1 1 2 3 4 5 6\n";
  machine.files["output.txt"].bytes = "4496\n" + Path(999);
  machine.files["answer.txt"].bytes = "4496\n";
  machine.arguments = {"input.txt", "output.txt", "answer.txt"};
  machine.Install();
  for (auto _ : state) {
    machine.consoleText.clear();
    machine.terminalText.clear();
    if (machine.Run(RunChecker) != 0) state.SkipWithError("not accepted");
  }
  state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_CheckDiePath);

}  // namespace

BENCHMARK_MAIN();
