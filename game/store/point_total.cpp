/*
 * Builds changes to the point total as values: payIntoTotal applies its own at once, while
 * purchase only describes one for the caller to apply.
 */
#include "game/store/point_total.h"

#include "engine/store/progress_store.h"

namespace {

constexpr const char* kTotal = "totalpoints";

}  // namespace

eng::ProgressChange payment(int amount) {
  return eng::ProgressChange().add(kTotal, amount);
}

int payIntoTotal(eng::ProgressStore& store, int amount) {
  store.apply(payment(amount));
  return store.getInt(kTotal);
}

eng::ProgressChange purchase(const char* ownershipKey, int price) {
  return eng::ProgressChange().claim(ownershipKey, 1).take(kTotal, price);
}
