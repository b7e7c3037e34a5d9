/*
 * Accumulates drag, stick and gyro input into a yaw and a pitch, and eases the object's world
 * rotation towards them. Each running frame keeps one order: collect the weapons' kicks, hold the
 * pointer, update the angles, turn the view. The angles are relative to a base yaw taken on the
 * first frame, which is also when the input hub is found; without a hub, kicks still accumulate
 * but the view is not turned.
 */
#include "game/controls/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/gui/layout.h"
#include "engine/input/input.h"
#include "engine/lifecycle/app_lifecycle.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "game/controls/CameraKick.h"
#include "kit/weapon.h"

namespace {

float clampTo(float v, float min, float max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

}  // namespace

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
  // The remainder comes first: 370 becomes 10 and -370 becomes -10, and only then do the limits
  // apply.
  return clampTo(std::fmod(angle, 360.f), min, max);
}

void SmoothMouseLook::onFirstFrame() {
  eng::Camera* camera = eng::mainCamera(rt().scene());
  CameraKick* rig = camera ? camera->object().get<CameraKick>() : nullptr;
  if (!rig) {
    reportError("the main camera carries no CameraKick to name the player");
    return;
  }
  playerObj = rig->playerObj;
  if (!present(playerObj, "playerObj")) return;
  InputComponent = playerObj->get<InputControl>();
  float yaw = eng::eulerDegreesFromQuat(camera->object().worldRotation()).y;
  // Only the yaw is kept, so a camera that starts pitched or rolled does not tilt the base every
  // later turn builds on.
  originalRotation = eng::quatFromEulerDegrees({0, yaw, 0});
}

void SmoothMouseLook::onFrame() {
  const eng::FrameClock& time = rt().time();
  float timeScale = time.timeScale();
  // turnView() divides by the time scale, so zero must not get past here. Returning before the
  // kicks are taken leaves them with the weapons during a pause.
  if (!(timeScale > 0 && time.smoothDeltaTime() > 0)) return;
  takeWeaponKicks();
  if (!present(InputComponent, "InputComponent")) return;
  holdPointer(*InputComponent);
  look(*InputComponent, timeScale);
  turnView(timeScale);
}

// On the desktop the mouse then drags inside the look area as a finger does. Asked for frame by
// frame, and only while the on-screen controls are up, so any panel over the map frees it.
void SmoothMouseLook::holdPointer(const InputControl& hub) {
  bool controlsUp = hub.joystick && hub.joystick->object().activeInHierarchy();
  if (hub.Aiming && controlsUp) rt().input().capturePointer(hub.Aiming->AreaTouch);
}

void SmoothMouseLook::takeWeaponKicks() {
  for (kit::Weapon* weapon : rt().scene().findComponents<kit::Weapon>(true)) {
    eng::Vec2 kick = weapon->takeKick();
    recoilX += kick.x;
    recoilY += kick.y;
  }
}

float SmoothMouseLook::degreesPerPixel() const {
  // This mirrors the scale look() gives a drag, so the two must change together; the aim assist's
  // slowdown is not included.
  return sensitivityAmt * rt().time().timeScale() / rt().layout().pixelsPerDp();
}

void SmoothMouseLook::look(const InputControl& hub, float timeScale) {
  // The stick gives a rate and needs the frame time, while the drag is already a distance for this
  // frame. At full tilt, 30 dp a second over 1/60 s is 0.5 dp, or 2 degrees at sensitivity 4.
  eng::Vec2 stick = hub.lookInput * stickDragSpeed * rt().time().unscaledDeltaTime();
  eng::Vec2 drag = eng::Vec2(hub.lookX, hub.lookY) / rt().layout().pixelsPerDp();
  // onEnemy() stands last so that the aim is tested only when there is a drag to slow.
  if (aimAssist && drag != eng::Vec2(0, 0) && onEnemy()) drag *= aimAssistTurn;
  eng::Vec2 look = drag + stick;
  float s = sensitivityAmt * timeScale;
  eng::Vec2 gyro = gyroTurn();
  float yaw = look.x * s + gyro.x;
  float pitch = look.y * s * pitchScale + gyro.y;
  rotationX += yaw;
  rotationY += pitch;
  if (maximumY - pitch < recoilY) {
    // Moving the kick into the angle leaves their sum unchanged, so this step alone does not shift
    // the target.
    rotationY += recoilY;
    recoilY = 0;
  }
  if (maximumX - yaw < recoilX) {
    rotationX += recoilX;
    recoilX = 0;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  // Not ClampAngle: a flick of a full turn or more in one frame would wrap the pitch back
  // down instead of stopping it at the limit. Within a turn the two agree.
  rotationY = clampTo(rotationY, minimumY - recoilY, maximumY - recoilY);
  inputY = rotationY + recoilY;
}

eng::Vec2 SmoothMouseLook::gyroTurn() const {
  if (!gyroAim || rt().lifecycle().away()) return {0, 0};
  eng::Vec3 rate = rt().input().gyro();
  // A right-hand turn about the screen's up axis turns left; about its right axis, looks up.
  eng::Vec2 turn(-rate.y, gyroInvert ? -rate.x : rate.x);
  if (glm::length(turn) < gyroDeadZone) return {0, 0};
  float base = baseSensitivity();
  // The ratio carries over only the zoom's slowdown: a working sensitivity of 1 on a base of 4
  // gives 0.25, and equal values give 1. A base of zero would divide by zero, so it counts as no
  // zoom.
  float zoomed = base > 0 ? sensitivityAmt / base : 1;
  return glm::degrees(turn) * gyroScale * zoomed * rt().time().unscaledDeltaTime();
}

bool SmoothMouseLook::onEnemy() {
  return held_.aimsAtEnemy(object().scene());
}

void SmoothMouseLook::turnView(float timeScale) {
  eng::Quat yaw = glm::angleAxis(glm::radians(rotationX + recoilX), eng::Vec3(0, 1, 0));
  eng::Quat pitch = glm::angleAxis(glm::radians(rotationY + recoilY), eng::Vec3(-1, 0, 0));
  eng::Quat target = originalRotation * yaw * pitch;
  // At time scale 1 and a smoothed frame of 1/60 s, 0.35 covers 35 percent of the remaining turn.
  // The clamp below stops a long frame from passing the target.
  float factor = smoothSpeed * rt().time().smoothDeltaTime() * 60 / timeScale;
  // glm::slerp takes the shorter way round, so a yaw wrapped from 361 to 1, whose quaternion
  // changes sign, does not spin the view.
  eng::Quat turned = glm::slerp(object().worldRotation(), target, std::clamp(factor, 0.f, 1.f));
  eng::Vec3 euler = eng::eulerDegreesFromQuat(turned);
  // Easing between two orientations can bring in some roll; zeroing it keeps the horizon level.
  object().setWorldRotation(eng::quatFromEulerDegrees({euler.x, euler.y, 0}));
}

void SmoothMouseLook::sliderValues() {
  if (!present(slider, "slider")) return;
  sensitivity = sensitivityAmt = slider->value;
  rt().log().write("valuessssss" + eng::formatNumber(sensitivityAmt));
}

void SmoothMouseLook::describe(eng::Describe<SmoothMouseLook>& d) {
  d.field("sensitivity", &SmoothMouseLook::sensitivity)
      .field("sensitivityAmt", &SmoothMouseLook::sensitivityAmt)
      .field("minimumX", &SmoothMouseLook::minimumX)
      .field("maximumX", &SmoothMouseLook::maximumX)
      .field("minimumY", &SmoothMouseLook::minimumY)
      .field("maximumY", &SmoothMouseLook::maximumY)
      .field("rotationX", &SmoothMouseLook::rotationX)
      .field("rotationY", &SmoothMouseLook::rotationY)
      .field("inputY", &SmoothMouseLook::inputY)
      .field("smoothSpeed", &SmoothMouseLook::smoothSpeed)
      .field("recoilX", &SmoothMouseLook::recoilX)
      .field("recoilY", &SmoothMouseLook::recoilY)
      .field("slider", &SmoothMouseLook::slider)
      .field("sensitivityScale", &SmoothMouseLook::sensitivityScale)
      .field("pitchScale", &SmoothMouseLook::pitchScale)
      .field("stickDragSpeed", &SmoothMouseLook::stickDragSpeed)
      .field("aimAssist", &SmoothMouseLook::aimAssist)
      .field("aimAssistTurn", &SmoothMouseLook::aimAssistTurn)
      .field("gyroAim", &SmoothMouseLook::gyroAim)
      .field("gyroScale", &SmoothMouseLook::gyroScale)
      .field("gyroInvert", &SmoothMouseLook::gyroInvert)
      .field("gyroDeadZone", &SmoothMouseLook::gyroDeadZone)
      .op("sliderValues", &SmoothMouseLook::sliderValues);
}
