#pragma once
// A small seeded generator (SplitMix64) that gives the same numbers on every
// platform, so a match is reproduced exactly from its seed.

#include <cstdint>

namespace game {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  // A seed for an independent stream, e.g. one per game or per player.
  static uint64_t Mix(uint64_t seed, uint64_t stream) { return Rng(seed ^ Rng(stream).Next()).Next(); }

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n), n > 0, without modulo bias.
  uint32_t Below(uint32_t n) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do x = Next();
    while (x >= limit);
    return static_cast<uint32_t>(x % n);
  }

 private:
  uint64_t state_;
};

}  // namespace game
