// Turns its own object, every frame, to the heading of `target` (the yaw alone, level), so that
// a heads-up element reading its own object's yaw follows the player's view while it sits on
// the HUD, which is hidden with the rest of the HUD when a panel comes up: the radar's compass,
// or with MapRotation its heading-up map.
//
// Scene keys: "target" (an object; the player's view).
//
// Contracts:
// - Runs in the frame pass, so the GUI passes after it see the frame's heading.
// - A missing target leaves the object as it is; the first frame logs it.
#pragma once

#include "engine/scene/component.h"

class FollowHeading : public eng::Component {
 public:
  eng::ObjectRef target;

  void onFirstFrame() override;
  void onFrame() override;

  static void describe(eng::Describe<FollowHeading>& d);
};
