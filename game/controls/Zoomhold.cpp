/*
 * While the player is zoomed, reads the current weapon's zoomFOV, fits the slider just below it
 * and writes the slider's value back to the same field.
 */
#include "game/controls/Zoomhold.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "game/controls/zoom_range.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"

void Zoomhold::onFrame() {
  if (!present(fps, "fps") || !fps->zoomed) return;
  auto* manager = object().scene().findComponent<kit::WeaponManager>();
  kit::Weapon* weapon = manager ? manager->current() : nullptr;
  if (!weapon) {
    reportError("Zoomhold finds no current weapon");
    return;
  }
  float f = weapon->zoomFOV;
  rt().log().write(eng::formatNumber(f));
  if (!present(sliderVAlues, "sliderVAlues")) return;
  // With f at 55 the range is 45 to 55; a slider at 50 stores 50, and the next frame's range is 40
  // to 50 unless something else sets zoomFOV in between.
  fitSlider(*sliderVAlues, {f - 10, f});
  weapon->zoomFOV = sliderVAlues->value;
}

void Zoomhold::describe(eng::Describe<Zoomhold>& d) {
  d.field("sliderVAlues", &Zoomhold::sliderVAlues)
      .field("SliderObject", &Zoomhold::SliderObject)
      .field("fps", &Zoomhold::fps)
      .field("sliderCurrentValue", &Zoomhold::sliderCurrentValue)
      .field("slidernextvale", &Zoomhold::slidernextvale);
}
