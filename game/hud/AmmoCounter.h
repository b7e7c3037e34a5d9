// The magazine of the weapon in hand, by the fire button: the rounds left and the magazine's
// size ("7 / 12"), in red when none are left, and while a reload is under way a bar that fills
// as it goes. It reads the weapons and changes nothing in the game.
//
// Scene keys: "count" (a UiText), "reloading" (an object shown only while a reload is under
// way), "reloadBar" (a gauge UiSlider over 0..1).
//
// Contracts:
// - With no weapon in hand the count is empty and nothing of the reload shows.
// - The count keeps the colour the scene gives it while rounds are left.
#pragma once

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/hud/held_weapon.h"

class AmmoCounter : public eng::Component {
 public:
  eng::Ref<eng::UiText> count;
  eng::ObjectRef reloading;
  eng::Ref<eng::UiSlider> reloadBar;

  static constexpr eng::Color kEmpty{0.95f, 0.2f, 0.15f, 1};

  void onFirstFrame() override;
  void onFrame() override;
  static void describe(eng::Describe<AmmoCounter>& d);

 private:
  HeldWeapon held_;
  eng::Color loaded_{1, 1, 1, 1};
};
