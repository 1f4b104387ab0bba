#ifndef TOOLS_JURY_KIT_SEEDED_RANDOM_H_
#define TOOLS_JURY_KIT_SEEDED_RANDOM_H_

#include <cstdint>
#include <random>

// Random numbers that a seed fixes on every machine: the engine's output is
// fixed by the standard, the library's distributions are not, so the mapping
// to a range is done here.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}

  // Uniform in low..high, both included; low must not exceed high.
  int64_t Between(int64_t low, int64_t high) {
    uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    if (span == UINT64_MAX) return static_cast<int64_t>(engine_());
    uint64_t count = span + 1;
    // Draws in the incomplete last block are thrown away to stay uniform.
    uint64_t usable = UINT64_MAX - UINT64_MAX % count;
    uint64_t draw;
    do {
      draw = engine_();
    } while (draw >= usable);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + draw % count);
  }

 private:
  std::mt19937_64 engine_;
};

#endif  // TOOLS_JURY_KIT_SEEDED_RANDOM_H_
