// A map of the game started as a player starts its first level, on the phone shape the game is
// tested on: 2400 x 1080 with 120 pixels of cutout on each side.
#pragma once

#include <string>

#include "game/state/selectionLevel.h"
#include "tests/support/test_runtime.h"

namespace controls_testing {

inline void startOnAPhone(testing_support::TestRuntime& t, const std::string& map) {
  t.rt().setScreen({2400, 1080});
  t.rt().setSafeArea({120, 0, 120, 0});
  selectionLevel::currentlvl(t.rt()) = 1;
  t.rt().loadNow(map);
  t.frames(2);
}

}  // namespace controls_testing
