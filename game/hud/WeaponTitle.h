// The name of the weapon in hand, for a moment each time the player changes weapons, so that a
// player flicking through them knows which one came up. It reads the weapons and changes
// nothing in the game.
//
// Scene keys: "label" (a UiText on an object of its own, shown only while the name is up),
// "showTime" (seconds of game time the name stays), "fadeTime" (the last seconds of those, over
// which it fades out).
//
// Contracts:
// - The weapon the map starts with is not announced; every change after it is, also back to a
//   weapon shown before. A pause holds the name where it is.
// - Putting every weapon away takes the name down at once.
#pragma once

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/hud/held_weapon.h"

namespace kit {
class Weapon;
}

class WeaponTitle : public eng::Component {
 public:
  eng::Ref<eng::UiText> label;
  float showTime = 1.5f;
  float fadeTime = 0.5f;

  bool showing() const { return left_ > 0; }

  void onFirstFrame() override;
  void onFrame() override;
  static void describe(eng::Describe<WeaponTitle>& d);

 private:
  void show(bool shown);

  HeldWeapon held_;
  const kit::Weapon* last_ = nullptr;
  float left_ = 0;
  float opaque_ = 1;
};
