// The body a killed enemy leaves: it turns its back to the blow and falls away from it, with
// the "fall" clip of the Animator on its object (which tips the figure over backwards and
// leaves it lying).
//
// Scene keys: "fallDirection" (set by the death: the direction of the killing blow).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kit {

class DeadBody : public eng::Component {
 public:
  eng::Vec3 fallDirection{0, 0, 0};

  void onFirstFrame() override;
  static void describe(eng::Describe<DeadBody>& d);
};

}  // namespace kit
