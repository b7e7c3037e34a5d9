/*
 * Shows a weapon's title for a while after the weapon in hand changes, then fades it out and hides
 * the label's object.
 */
#include "game/hud/WeaponTitle.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/weapon.h"

void WeaponTitle::onFirstFrame() {
  if (present(label, "label")) opaque_ = label->color.a;
  // Taken in here so that the weapon held at the start is not announced as a change.
  last_ = held_.in(object().scene());
  show(false);
}

void WeaponTitle::onFrame() {
  const kit::Weapon* weapon = held_.in(object().scene());
  if (weapon != last_) {
    last_ = weapon;
    // Putting the weapon away hides the title at once.
    left_ = weapon ? showTime : 0;
    if (weapon && label) label->text = weapon->shownTitle();
  } else {
    left_ = std::max(0.0f, left_ - rt().time().deltaTime());
  }
  show(showing());
  // Full alpha until fadeTime remains, then in proportion to the time left.
  if (label && fadeTime > 0) label->color.a = opaque_ * std::min(1.0f, left_ / fadeTime);
}

void WeaponTitle::show(bool shown) {
  if (label && label->object().activeSelf() != shown) label->object().setActive(shown);
}

void WeaponTitle::describe(eng::Describe<WeaponTitle>& d) {
  d.field("label", &WeaponTitle::label)
      .field("showTime", &WeaponTitle::showTime)
      .field("fadeTime", &WeaponTitle::fadeTime);
}
