/*
 * Opens the objectives and starts the map, then drives one extra wave and the win check from the
 * frame. The wave's flag lives in the store, not in the object.
 */
#include "game/missions/mission3.h"
#include "engine/core/log.h"

void mission3::onFirstFrame() {
  if (!openObjectives(Objectives)) return;
  startMap(kWaveModeKeys);
}

void mission3::onFrame() {
  // Placed ahead of the health check, so the second wave can still come out in a frame where
  // feedHealth returns false.
  releaseOnce("zombie3", allGone({&zom1, &zom2, &zom3, &zom4}), wave2, "wave2",
              "i am in the wave2");
  if (!feedHealth()) return;
  winWhen("mission3lock");
}

void mission3::objClose() {
  rt().log().write("closedddddd");
  show(Objectives, "Objectives", false);
}

void mission3::describe(eng::Describe<mission3>& d) {
  ModeMission::describe(d);
  d.field("zom1", &mission3::zom1)
      .field("zom2", &mission3::zom2)
      .field("zom3", &mission3::zom3)
      .field("zom4", &mission3::zom4)
      .field("zom16", &mission3::zom16)
      .field("zom17", &mission3::zom17)
      .field("wave2", &mission3::wave2)
      .field("Objectives", &mission3::Objectives)
      .op("restartt", &mission3::restart)
      .op("objClose", &mission3::objClose);
}
