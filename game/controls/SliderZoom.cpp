/*
 * Each frame, and once more on disable, this fits the slider to the current weapon's table range
 * and writes the slider's value to the zoom of the weapon on this object. The slider is set before
 * that weapon is looked up.
 */
#include "game/controls/SliderZoom.h"

#include "game/weapons/weapon_table.h"

std::optional<ZoomRange> SliderZoom::currentRange() const {
  const auto& table = game::weaponTable();
  int slot = playerweapon->currentWeapon;
  if (slot < 0 || slot >= static_cast<int>(table.size())) return std::nullopt;
  return table[slot].zoom;
}

void SliderZoom::apply(bool widest) {
  if (!present(playerweapon, "playerweapon")) return;
  std::optional<ZoomRange> range = currentRange();
  if (!range) return;
  if (!present(ZoomSlider, "ZoomSlider")) return;
  // Where the last weapon left the slider says nothing in another range.
  bool takenOver = ZoomSlider->min != range->min || ZoomSlider->max != range->max;
  fitSlider(*ZoomSlider, *range);
  // A slider left at 20 by a 5 to 20 range would stay at 20 in a 20 to 60 one; this moves it to
  // 60.
  if (widest || takenOver) ZoomSlider->setValue(ZoomSlider->max);
  WeaponZoom = object().get<kit::Weapon>();
  if (!present(WeaponZoom, "WeaponZoom")) return;
  WeaponZoom->zoomFOV = ZoomSlider->value;
}

void SliderZoom::onFrame() {
  apply(false);
}

void SliderZoom::onDisable() {
  apply(true);
}

void SliderZoom::describe(eng::Describe<SliderZoom>& d) {
  d.field("WeaponZoom", &SliderZoom::WeaponZoom)
      .field("playerweapon", &SliderZoom::playerweapon)
      .field("ZoomSlider", &SliderZoom::ZoomSlider);
}
