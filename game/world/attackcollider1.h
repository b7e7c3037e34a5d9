// The attack trigger: a trigger volume that shows a hidden zombie (zom1) the first time any
// collider enters it, so that a zombie seems to jump out as the player walks by.
//
// Scene keys: "zom1" (the zombie released), "zom2", "zom3", "zom4" (kept for the scene; nothing
// reads them).
//
// Contracts:
// - The state is the store key "zom", shared by every attack trigger: each writes 1 at its
//   start, and the first entry into any of them releases its zom1 and writes 0, so a map run
//   has one release in all.
// - No tag or layer test: the player, a zombie or anything else that enters counts.
#pragma once

#include "engine/scene/component.h"

class attackcollider1 : public eng::Component {
 public:
  eng::ObjectRef zom1, zom2, zom3, zom4;

  void onFirstFrame() override;
  void onTriggerEntered(eng::SceneObject& other) override;
  static void describe(eng::Describe<attackcollider1>& d);
};
