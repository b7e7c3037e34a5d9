/*
 * Watches the player's count of blows in the frame pass, which starts a timer and stores the place
 * of the last one; the GUI pass draws while the timer runs. The angle is worked out anew at each
 * drawing, from the stored place and the player's present aim.
 */
#include "game/hud/DamageDirection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/player.h"

float DamageDirection::bearing() const {
  const kit::Player* player = kit::findPlayer(object().scene());
  if (!player) return 0;
  eng::Vec3 ahead = player->aimDirection(), toward = from_ - player->aimOrigin();
  eng::Vec2 forward(ahead.x, ahead.z), right(ahead.z, -ahead.x), to(toward.x, toward.z);
  // Aiming along +z gives forward (0, 1) and right (1, 0); a blow from +x is then atan2(1, 0), 90
  // degrees.
  return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, forward)));
}

void DamageDirection::onFrame() {
  left_ = std::max(0.0f, left_ - rt().time().deltaTime());
  const kit::Player* player = kit::findPlayer(object().scene());
  if (!player) return;
  long blows = player->blowsFromPlaces();
  if (blowsSeen_ >= 0 && blows > blowsSeen_) {
    left_ = showTime;
    from_ = player->lastBlowFrom();
  }
  blowsSeen_ = blows;
}

void DamageDirection::onGui() {
  if (!showing() || showTime <= 0) return;
  eng::Gui& gui = rt().gui();
  eng::Mat4 matrix = gui.matrix;
  eng::Color tint = gui.color;
  gui.matrix = rt().layout().matrix(eng::Anchor::View);
  // Opaque for the first half of showTime, then fading evenly: with 1.2 s, 0.3 s left gives 0.5.
  gui.color = {1, 1, 1, std::min(1.0f, 2 * left_ / showTime)};
  eng::Vec2 middle = eng::kReferenceLayout * 0.5f;
  gui.rotateAroundPivot(bearing(), middle);
  gui.image({middle.x - size.x / 2, middle.y - radius - size.y / 2, size.x, size.y}, texture);
  gui.matrix = matrix;
  gui.color = tint;
}

void DamageDirection::describe(eng::Describe<DamageDirection>& d) {
  d.field("texture", &DamageDirection::texture)
      .field("size", &DamageDirection::size)
      .field("radius", &DamageDirection::radius)
      .field("showTime", &DamageDirection::showTime);
}
