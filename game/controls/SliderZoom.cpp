/*
 * Both callbacks go through apply, which picks a range by weapon index, fits the slider to it and
 * copies the slider's value into the weapon on this object.
 */
#include "game/controls/SliderZoom.h"

std::optional<ZoomRange> SliderZoom::currentRange() const {
  switch (playerweapon->currentWeapon) {
    case 2:
      return ZoomRange{50, 65};
    case 3:
    case 4:
    case 5:
    case 6:
      return ZoomRange{50, 55};
    case 7:
      return ZoomRange{15, 30};
    default:
      return std::nullopt;
  }
}

void SliderZoom::apply(bool widest) {
  if (!present(playerweapon, "playerweapon")) return;
  std::optional<ZoomRange> range = currentRange();
  if (!range) return;
  if (!present(ZoomSlider, "ZoomSlider")) return;
  fitSlider(*ZoomSlider, *range);
  // This has to follow the fitting, so that max is already the new range's top: for index 7 the
  // slider moves to 30 and zoomFOV becomes 30.
  if (widest) ZoomSlider->setValue(ZoomSlider->max);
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
