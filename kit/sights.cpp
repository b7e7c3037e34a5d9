/*
 * Each frame hands every LookSensitivity in the scene its working value, then eases the camera
 * captured in onFirstFrame. Both steps look the player up afresh and depend on its zoomed flag.
 * Without a captured camera, or with a field of view of zero or less, the easing does nothing.
 */
#include "kit/sights.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/player.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"

namespace kit {

float Sights::workingSensitivity(float base) const {
  const Player* player = findPlayer(object().scene());
  return player && player->zoomed ? base * zoomSensitivity : base;
}

void Sights::onFirstFrame() {
  camera_ = eng::mainCamera(object().scene());
  if (camera_) wideFieldOfView_ = camera_->fieldOfView;
}

void Sights::onFrame() {
  for (LookSensitivity* look : object().scene().findComponents<LookSensitivity>())
    look->setWorkingSensitivity(workingSensitivity(look->baseSensitivity()));
  ease(findPlayer(object().scene()));
}

void Sights::ease(const Player* player) {
  eng::Camera* camera = camera_.get();
  if (!camera || wideFieldOfView_ <= 0) return;
  float target = wideFieldOfView_;
  auto* manager = object().get<WeaponManager>();
  if (player && player->zoomed && manager && manager->current())
    target = manager->current()->zoomFOV;
  // Exponential, so the pace does not depend on the frame rate: at zoomSpeed 10, one 0.1 s frame
  // covers as much as ten 0.01 s frames.
  float share = 1 - std::exp(-zoomSpeed * rt().time().deltaTime());
  // The clamp keeps a negative zoomSpeed from driving the view away from its target.
  camera->fieldOfView += (target - camera->fieldOfView) * std::clamp(share, 0.0f, 1.0f);
}

void Sights::describe(eng::Describe<Sights>& d) {
  d.field("zoomSensitivity", &Sights::zoomSensitivity)
      .field("zoomSpeed", &Sights::zoomSpeed)
      .field("walkStrafeRoll", &Sights::walkStrafeRoll)
      .field("sprintStrafeRoll", &Sights::sprintStrafeRoll)
      .field("jumpAmt", &Sights::jumpAmt);
}

}  // namespace kit
