// Takes a dead body away: after stayTime seconds of game time it sinks into the ground over
// sinkTime seconds, then leaves the scene. While disabled it does nothing, so the body stays.
//
// Scene keys: "stayTime", "sinkTime" (seconds), "sinkDepth" (metres).
// The clock starts each time the component is enabled.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kit {

class BodyRemoval : public eng::Component {
 public:
  float stayTime = 15;
  float sinkTime = 1.5f;
  float sinkDepth = 1;

  void onEnable() override;
  void onFrame() override;
  static void describe(eng::Describe<BodyRemoval>& d);

 private:
  double since_ = 0;
  bool sinking_ = false;
  eng::Vec3 restingAt_{0};
};

}  // namespace kit
