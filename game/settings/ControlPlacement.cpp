/*
 * Turns a control's placement into three whole numbers of text and back. Both directions meet in
 * stored(), whose rounding decides what survives a save.
 */
#include "game/settings/ControlPlacement.h"

#include <cmath>
#include <sstream>

#include "engine/gui/layout.h"

ControlPlacement ControlPlacement::read(const eng::ProgressStore& store,
                                        const std::string& control) {
  std::istringstream text(store.getString(keyOf(control)));
  int x = 0, y = 0, percent = 0;
  std::string rest;
  // All three numbers must parse and nothing may follow: "12 -40 110" gives offset (12, -40) and
  // size 1.1, while "12 -40 110 x" gives the default.
  if (!(text >> x >> y >> percent) || (text >> rest)) return {};
  ControlPlacement p{{float(x), float(y)}, percent / 100.f};
  bool inRange = std::abs(p.offset.x) <= eng::kReferenceLayout.x &&
                 std::abs(p.offset.y) <= eng::kReferenceLayout.y && p.size >= kSmallest &&
                 p.size <= kLargest;
  return inRange ? p : ControlPlacement{};
}

ControlPlacement ControlPlacement::stored() const {
  // A size of 1.125 becomes 112.5, rounds to 113 and is kept as 1.13.
  return {{std::round(offset.x), std::round(offset.y)}, std::round(size * 100) / 100};
}

void ControlPlacement::write(eng::ProgressStore& store, const std::string& control) const {
  ControlPlacement p = stored();
  if (p.isDefault()) {
    store.setString(keyOf(control), "");
    return;
  }
  // The percent is rounded again because size * 100 can land just under a whole number, which
  // int() would cut down by one.
  store.setString(keyOf(control), std::to_string(int(p.offset.x)) + " " +
                                      std::to_string(int(p.offset.y)) + " " +
                                      std::to_string(int(std::round(p.size * 100))));
}
