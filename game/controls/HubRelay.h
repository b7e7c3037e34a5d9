// Passes the touch buttons' jump messages to the map's input hub. The on-screen controls are a
// template that cannot name the map's player, so their buttons send to this component, on the
// controls' own root, and it finds the hub.
//
// Scene keys: hub (InputControl; null: the scene's first one, hidden or not).
// Operations: jumpedon, jumpedof, as the hub's.
#pragma once

#include "engine/scene/component.h"
#include "game/controls/InputControl.h"

class HubRelay : public eng::Component {
 public:
  eng::Ref<InputControl> hub;

  void onFirstFrame() override;
  void jumpedon();
  void jumpedof();

  static void describe(eng::Describe<HubRelay>& d);
};
