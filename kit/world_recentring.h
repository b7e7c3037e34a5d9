// The world recentring's public state, as the camera rig reads it. Our maps are small enough
// for float precision everywhere, so the world is never actually moved back to the origin and
// these fields keep the values the scene gives them.
//
// Scene keys: "lastRecentreTime" (game clock seconds of the last recentring), "removesRoot"
// (whether a recentring takes the player out from under its hierarchy root).
#pragma once

#include "engine/scene/component.h"

namespace kit {

class WorldRecentring : public eng::Component {
 public:
  float lastRecentreTime = 0;
  bool removesRoot = false;

  static void describe(eng::Describe<WorldRecentring>& d) {
    d.field("lastRecentreTime", &WorldRecentring::lastRecentreTime)
        .field("removesRoot", &WorldRecentring::removesRoot);
  }
};

}  // namespace kit
