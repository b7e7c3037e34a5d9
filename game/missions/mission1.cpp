/*
 * Runs its map by passing flag keys, conditions and objects to steps inherited from ModeMission. A
 * frame ends early when feedHealth returns false, so no release or win is tried then.
 */
#include "game/missions/mission1.h"

void mission1::onFirstFrame() {
  static constexpr const char* kScratchKeys[] = {"zombie", "paper", "hide", "points"};
  startMap(kScratchKeys);
}

void mission1::onFrame() {
  if (!feedHealth()) return;
  releaseOnce("zombie", gone(zom1) && gone(zom2), zom3, "zom3");
  winWhen("levelComplete");
  releaseOnSignal("hide", zom9, "zom9");
}

void mission1::describe(eng::Describe<mission1>& d) {
  ModeMission::describe(d);
  d.field("zom1", &mission1::zom1)
      .field("zom2", &mission1::zom2)
      .field("zom3", &mission1::zom3)
      .field("zom5", &mission1::zom5)
      .field("zom9", &mission1::zom9)
      .op("restart", &mission1::restart);
}
