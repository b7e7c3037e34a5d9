// Keeps its object spinning about its own up axis at 90 degrees per second of game time, in
// the sense of a positive yaw; it stands still while the game is paused. No scene keys.
#pragma once

#include "engine/scene/component.h"

class rotate : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 90;

  void onFrame() override;
};
