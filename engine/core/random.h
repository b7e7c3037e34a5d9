// The one seedable random source of the simulation; nothing else in game code draws numbers.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // Uniform integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  // Uniform float in [lo, hi].
  float range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen_); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
