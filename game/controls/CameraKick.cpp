/*
 * Makes the camera follow the player smoothly and adds kick, bob, lean and landing movement on
 * top. onFirstFrame finds the parts once, and onAfterFrame does the work each frame: it places the
 * camera, eases this object's own rotation back to rest, turns the camera, then works out the
 * landing dip. The order counts, because follow sets the position used next, and returnSpeed and
 * strafeRollAmt must be fresh before kickAngles reads them. The dip does not move the camera here;
 * it goes out through the sights' jumpAmt.
 */
#include "game/controls/CameraKick.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "game/controls/smooth_damp.h"

namespace {

// Scales kick amounts to degrees per second: at 75 frames a second, an amount of 1 turns the
// camera 1 degree a frame.
constexpr float kKickRate = 75;

// An empty player gives an empty reference, which partsPresent catches later.
template <class T>
eng::Ref<T> partOf(const eng::ObjectRef& player) {
  return player ? eng::Ref<T>(player->getInChildren<T>(true)) : eng::Ref<T>();
}

}  // namespace

void CameraKick::onFirstFrame() {
  myTransform = &object();
  playerObjTransform = playerObj;
  eng::Camera* camera = eng::mainCamera(rt().scene());
  mainCameraTransform = camera ? &camera->object() : nullptr;
  movementBody = partOf<kit::MovementBody>(playerObj);
  sights = partOf<kit::Sights>(playerObj);
  player = partOf<kit::Player>(playerObj);
  recentring = partOf<kit::WorldRecentring>(playerObj);
}

// Stops at the first missing part, so only that one is checked and named.
bool CameraKick::partsPresent() const {
  return present(playerObjTransform, "playerObj") &&
         present(mainCameraTransform, "mainCameraTransform") &&
         present(movementBody, "movementBody") && present(sights, "sights") &&
         present(player, "player") && present(recentring, "recentring");
}

void CameraKick::onAfterFrame() {
  const eng::FrameClock& time = rt().time();
  const float dt = time.deltaTime();
  // Nothing moves while the game is paused. follow also divides by the time scale, so it must be
  // above zero here.
  if (!(time.timeScale() > 0 && dt > 0) || !partsPresent()) return;

  auto* animator = object().get<eng::Animator>();
  // The amounts keep their values between frames, so without this reset a finished kick would go
  // on turning the camera.
  if (!animator || !animator->isPlaying()) CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0;

  follow(dt);
  eng::SceneObject& camera = *mainCameraTransform;
  eng::Vec3 at =
      tempLerpPos + playerObjTransform->right() * dampOriginX + eng::Vec3(0, dampOriginY, 0);
  // The parent goes first: moving it carries the camera along, and the next line then puts the
  // camera exactly at the wanted spot.
  if (eng::SceneObject* parent = camera.parent()) parent->setWorldPosition(at);
  camera.setWorldPosition(at);

  returnSpeed = time.sinceLoad() < 1 ? 32.f : 4.f;
  strafeRollAmt = movementBody->sprinting ? sights->sprintStrafeRoll : sights->walkStrafeRoll;
  eng::Quat& own = myTransform->local().rotation;
  // Goes part of the way to no rotation. With dt at 0.02 that is 64% in the first second after
  // loading and 8% later; the clamp stops a long frame from overshooting.
  own = glm::slerp(own, eng::Quat(1, 0, 0, 0), std::clamp(dt * returnSpeed, 0.f, 1.f));
  kickAngles(dt);
  landingDip(dt);
}

void CameraKick::follow(float dt) {
  const eng::FrameClock& time = rt().time();
  eng::SceneObject& p = *playerObjTransform;
  if (time.gameClock() < recentring->lastRecentreTime + 0.3 / time.timeScale()) {
    tempLerpPos = targetPos = p.worldPosition();
    return;
  }
  // The smoothing time itself changes by at most dt a frame, so switching between the two follow
  // speeds causes no jolt.
  lerpSpeedAmt = moveTowards(lerpSpeedAmt, playerSitsNormally() ? camSmoothSpeed : 0.025f, dt);
  targetPos = p.worldPosition() + p.right() * movementBody->leanPos;
  tempLerpPos = smoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, dt);
}

// Whether the player hangs where it does by default: at the top level if the root is removed,
// otherwise under the main object. Under another parent, follow heads for the 0.025 smoothing
// time.
bool CameraKick::playerSitsNormally() const {
  eng::SceneObject* parent = playerObjTransform->parent();
  if (recentring->removesRoot) return parent == nullptr;
  return parent == movementBody->mainObject.get();
}

void CameraKick::kickAngles(float dt) {
  eng::Quat& local = mainCameraTransform->local().rotation;
  eng::Vec3 e = eng::eulerDegreesFromQuat(local);
  // Adds to the angles already on the camera. bobAngles goes in whole, while the other terms are
  // rates scaled by dt: a leanAmt of 1 with dt 0.02 and returnSpeed 4 rolls by -0.24 degrees.
  e.x = e.x - bobAngles.x + CameraPitchAmt * dt * kKickRate;
  e.y = e.y + bobAngles.y + CameraYawAmt * dt * kKickRate;
  e.z = e.z - bobAngles.z + CameraRollAmt * dt * kKickRate +
        movementBody->leanAmt * -3 * dt * returnSpeed -
        movementBody->inputX * strafeRollAmt * dt * returnSpeed;
  local = eng::quatFromEulerDegrees(e);
}

// landState latches so that each landing stamps its start time once. It clears only when the
// player is off the ground and landTime has passed, so a quick hop does not restart the dip.
void CameraKick::landingDip(float dt) {
  const float clock = static_cast<float>(rt().time().gameClock());
  landElapsedTime = clock - landStartTime;
  if (movementBody->fallingDistance < 1.25f && !movementBody->jumping) {
    if (!landState) {
      landStartTime = clock;
      landState = true;
    }
  } else if (landState && landElapsedTime >= landTime) {
    landState = false;
  }
  // Sinks for the first half of landTime and rises for the second: with landAmt 1 and landTime 0.4
  // it reaches about -0.2 and comes back. Setting 0 afterwards removes what uneven frame times
  // leave over.
  if (landElapsedTime < landTime)
    landValue += (landElapsedTime > landTime * 0.5f ? 1 : -1) * landAmt * dt;
  else
    landValue = 0;
  // Zooming halves the dip.
  gunDown = landValue / (player->zoomed ? 192.f : 96.f);
  sights->jumpAmt = gunDown;
}

void CameraKick::describe(eng::Describe<CameraKick>& d) {
  // The strings are scene keys, so they must stay the same if a member is renamed. References
  // found in onFirstFrame are not listed.
  d.field("gun", &CameraKick::gun)
      .field("playerObj", &CameraKick::playerObj)
      .field("weaponObj", &CameraKick::weaponObj)
      .field("CameraYawAmt", &CameraKick::CameraYawAmt)
      .field("CameraPitchAmt", &CameraKick::CameraPitchAmt)
      .field("CameraRollAmt", &CameraKick::CameraRollAmt)
      .field("bobAngles", &CameraKick::bobAngles)
      .field("returnSpeed", &CameraKick::returnSpeed)
      .field("landState", &CameraKick::landState)
      .field("landStartTime", &CameraKick::landStartTime)
      .field("landElapsedTime", &CameraKick::landElapsedTime)
      .field("landTime", &CameraKick::landTime)
      .field("landAmt", &CameraKick::landAmt)
      .field("landValue", &CameraKick::landValue)
      .field("gunDown", &CameraKick::gunDown)
      .field("dampOriginX", &CameraKick::dampOriginX)
      .field("dampOriginY", &CameraKick::dampOriginY)
      .field("tempLerpPos", &CameraKick::tempLerpPos)
      .field("camSmoothSpeed", &CameraKick::camSmoothSpeed)
      .field("lerpSpeedAmt", &CameraKick::lerpSpeedAmt)
      .field("leanState", &CameraKick::leanState)
      .field("targetPos", &CameraKick::targetPos)
      .field("strafeRollAmt", &CameraKick::strafeRollAmt);
}
