/*
 * Runs its map through the steps inherited from ModeMission, adding the doors as a step of its
 * own. The doors use the store key "zombie2" as their flag, which the start clears and openDoors
 * sets.
 */
#include "game/missions/mission2.h"

#include "engine/store/progress_store.h"

void mission2::onFirstFrame() {
  static constexpr const char* kScratchKeys[] = {"zombie2", "paper", "hide", "points"};
  // A false return skips startMap, so the scratch keys are not reset by this call.
  if (!openObjectives(Objectives)) return;
  startMap(kScratchKeys);
}

void mission2::onFrame() {
  if (!feedHealth()) return;
  openDoors();
  winWhen("mode");
  releaseOnSignal("hide", zom8, "zom8");
  releaseOnSignal("hide2", zom11, "zom11");
}

void mission2::openDoors() {
  eng::ProgressStore& store = rt().store();
  if (!gone(zom8) || store.getInt("zombie2") != 0) return;
  // The flag is written only after both calls succeed. If either returns false, "zombie2" stays 0
  // and the next frame tries both doors again.
  if (!show(door1, "door1", false) || !show(door2, "door2", false)) return;
  store.setInt("zombie2", 1);
}

void mission2::objClose() {
  show(Objectives, "Objectives", false);
}

void mission2::describe(eng::Describe<mission2>& d) {
  ModeMission::describe(d);
  d.field("zom1", &mission2::zom1)
      .field("zom2", &mission2::zom2)
      .field("zom3", &mission2::zom3)
      .field("zom4", &mission2::zom4)
      .field("zom5", &mission2::zom5)
      .field("zom7", &mission2::zom7)
      .field("zom8", &mission2::zom8)
      .field("zom10", &mission2::zom10)
      .field("zom11", &mission2::zom11)
      .field("zom12", &mission2::zom12)
      .field("door1", &mission2::door1)
      .field("door2", &mission2::door2)
      .field("Objectives", &mission2::Objectives)
      .op("restartt", &mission2::restart)
      .op("objClose", &mission2::objClose);
}
