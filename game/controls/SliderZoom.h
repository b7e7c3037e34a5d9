// Fits the zoom slider to the kit's current weapon and sets this object's weapon's zoom field
// of view from it. It sits on a weapon object, so only the shown weapon's copy drives the
// slider. The range is the weapon table's for the kit's current weapon index, which is its slot
// (the weapon manager lists the table's weapons in slot order, game/weapons/weapon_table.h); a
// weapon the table gives no range, or an index past the table, leaves the slider and the zoom
// untouched.
//
// When the weapon is put away the slider goes back to the top of the range, the widest view,
// and so does the weapon's zoom; a weapon that finds the slider in another range (the sniper
// rifle's, under a rifle taken out next) starts at the top of its own.
//
// Scene keys: "WeaponZoom" (looked up on this object every frame), "playerweapon" (the kit's
// weapon manager), "ZoomSlider" (a UiSlider).
#pragma once

#include <optional>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/controls/zoom_range.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"

class SliderZoom : public eng::Component {
 public:
  eng::Ref<kit::Weapon> WeaponZoom;
  eng::Ref<kit::WeaponManager> playerweapon;
  eng::Ref<eng::UiSlider> ZoomSlider;

  void onFrame() override;
  void onDisable() override;

  static void describe(eng::Describe<SliderZoom>& d);

 private:
  // The range for the kit's current weapon; none when the index has no range of its own.
  std::optional<ZoomRange> currentRange() const;
  // Fits the slider, optionally moves it to the top, and copies its value into the weapon.
  void apply(bool widest);
};
