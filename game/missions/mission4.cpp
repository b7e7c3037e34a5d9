/*
 * Opens the objectives and starts the map, then each frame checks two independent wave releases
 * and the win, all behind the health check.
 */
#include "game/missions/mission4.h"

void mission4::onFirstFrame() {
  if (!openObjectives(Objectives)) return;
  // mission3 uses the same "zombie3" flag, so without this reset a 1 left by that map would hold
  // back wave2 here.
  startMap(kWaveModeKeys);
}

void mission4::onFrame() {
  if (!feedHealth()) return;
  releaseOnce("zombie3", allGone({&zom1, &zom2, &zom3, &zom4, &zom5}), wave2, "wave2",
              "i am in the wave2");
  if (gone(zom10w)) show(wave3, "wave3");
  winWhen("mission4lock");
}

void mission4::objClose() {
  show(Objectives, "Objectives", false);
}

void mission4::describe(eng::Describe<mission4>& d) {
  ModeMission::describe(d);
  d.field("zom1", &mission4::zom1)
      .field("zom2", &mission4::zom2)
      .field("zom3", &mission4::zom3)
      .field("zom4", &mission4::zom4)
      .field("zom5", &mission4::zom5)
      .field("zom10w", &mission4::zom10w)
      .field("zom11", &mission4::zom11)
      .field("zom16", &mission4::zom16)
      .field("zom17", &mission4::zom17)
      .field("wave2", &mission4::wave2)
      .field("wave3", &mission4::wave3)
      .field("Objectives", &mission4::Objectives)
      .op("restart", &mission4::restart)
      .op("objClose", &mission4::objClose);
}
