/*
 * Polls the weapon in hand once a frame and copies its state into the widgets; nothing is
 * remembered between frames but the count's original colour. Each widget is optional and tested by
 * itself.
 */
#include "game/hud/AmmoCounter.h"

#include "engine/core/format.h"
#include "kit/weapon.h"

void AmmoCounter::onFirstFrame() {
  if (present(count, "count")) loaded_ = count->color;
  present(reloading, "reloading");
  present(reloadBar, "reloadBar");
}

void AmmoCounter::onFrame() {
  const kit::Weapon* weapon = held_.in(object().scene());
  bool reloadShown = weapon && weapon->reloading();
  // Switches the object only on a change, not every frame.
  if (reloading && reloading->activeSelf() != reloadShown) reloading->setActive(reloadShown);
  if (reloadBar && weapon) reloadBar->value = weapon->reloadShare();
  if (!count) return;
  if (!weapon) {
    count->text.clear();
    return;
  }
  count->text = eng::formatNumber(weapon->ammo) + " / " + eng::formatNumber(weapon->magazineSize);
  // Needs loaded_, saved before this line first overwrites the colour.
  count->color = weapon->ammo > 0 ? loaded_ : kEmpty;
}

void AmmoCounter::describe(eng::Describe<AmmoCounter>& d) {
  d.field("count", &AmmoCounter::count)
      .field("reloading", &AmmoCounter::reloading)
      .field("reloadBar", &AmmoCounter::reloadBar);
}
