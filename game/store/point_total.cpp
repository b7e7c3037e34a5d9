/*
 * Adds an amount to the stored point total, holding the result within the int range.
 */
#include "game/store/point_total.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/progress_store.h"

namespace {

int addSaturated(int a, int b) {
  // Widened before adding, since the int sum could overflow before the clamp: 2147483640 + 50 is
  // held to 2147483647.
  int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int payIntoTotal(eng::ProgressStore& store, int amount) {
  int total = addSaturated(store.getInt("totalpoints"), amount);
  store.setInt("totalpoints", total);
  return total;
}
