// The one seedable random source of the simulation; nothing else in game code draws numbers.
//
// Every draw is this file's own arithmetic on the 64-bit Mersenne twister, whose output the C++
// standard fixes bit for bit. The standard library's distributions are not fixed: GNU's and LLVM's
// (the phone's) map the same bits to different numbers, which would put a map's spawns elsewhere on
// a phone than on the desktop and break the replay of a recorded session. The maps below are the
// ones GNU's library used when the game's sessions were first recorded, so those still replay.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}

  // Uniform integer in [lo, hi); lo when the range is empty. Multiplies a draw by the range's size
  // and keeps the high 64 bits, drawing again where the low bits fall in the short stretch that
  // would make some results likelier than others (Lemire's method: no division as a rule).
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    unsigned __int128 product = static_cast<unsigned __int128>(gen_()) * span;
    if (static_cast<uint64_t>(product) < span) {
      const uint64_t biased = -span % span;
      while (static_cast<uint64_t>(product) < biased)
        product = static_cast<unsigned __int128>(gen_()) * span;
    }
    return static_cast<int>(lo + static_cast<int64_t>(product >> 64));
  }

  // Uniform float in [lo, hi]: a draw scaled to [0, 1), a unit that would round up to 1 kept just
  // below it.
  float range(float lo, float hi) {
    float unit = static_cast<float>(gen_()) * 0x1p-64f;
    if (unit >= 1.0f) unit = kBelowOne;
    return unit * (hi - lo) + lo;
  }

 protected:
  // Starts the sequence again from `s`; published by RandomOwner below.
  void seed(uint64_t s) { gen_.seed(s); }

 private:
  static constexpr float kBelowOne = 1.0f - 0x1p-24f;
  std::mt19937_64 gen_;
};

// The random source as its owner holds it: the runtime's, seeded by the session, the runner and
// the tools so that a run replays. A component draws from it and cannot seed it.
class RandomOwner final : public Random {
 public:
  using Random::Random;
  using Random::seed;
};

}  // namespace eng
