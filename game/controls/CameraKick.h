// The camera rig on the main camera's object. After all per-frame work it moves the camera to a
// smoothed copy of the player's position, adds the kick rates that clips put on the rig, rolls
// the camera with leaning and strafing, eases the rig's own rotation back to rest, and dips
// the weapon for a moment when the player lands. Its playerObj is how other objects find the
// player.
//
// Contracts:
// - Nothing moves while the time scale or the frame time is 0, the kick rates included.
// - For 0.3 s (divided by the time scale) after a world recentring the camera snaps to the
//   player instead of smoothing.
// - Touching ground while armed starts a dip of landTime seconds: the value falls during the
//   first half and rises during the second, then stays 0. Being airborne at any moment at
//   least landTime after a dip's start re-arms it. The sights get the value / 96 (/ 192 zoomed)
//   as their jump amount.
// - The kick rates are zeroed in every frame in which no clip plays on the rig's Animator.
// - The kit's parts are read from the player object (or below it): movement body, sights,
//   player, world recentring. A step that needs a missing one logs it and stops the frame.
//
// Scene keys: gun, playerObj, weaponObj, CameraYawAmt, CameraPitchAmt, CameraRollAmt, bobAngles,
// returnSpeed, landTime, landAmt, dampOriginX, dampOriginY, camSmoothSpeed, leanState; the
// dip's state (landState, landStartTime, landElapsedTime, landValue, gunDown) and the smoothing
// (tempLerpPos, targetPos, lerpSpeedAmt, strafeRollAmt) print.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kit/movement_body.h"
#include "kit/player.h"
#include "kit/sights.h"
#include "kit/world_recentring.h"

class CameraKick : public eng::Component {
 public:
  eng::ObjectRef gun;
  eng::ObjectRef playerObj;
  eng::ObjectRef weaponObj;
  eng::ObjectRef myTransform;
  eng::Ref<kit::MovementBody> movementBody;
  eng::Ref<kit::Sights> sights;
  eng::Ref<kit::Player> player;
  eng::Ref<kit::WorldRecentring> recentring;
  float CameraYawAmt = 0;
  float CameraPitchAmt = 0;
  float CameraRollAmt = 0;
  eng::Vec3 bobAngles{0, 0, 0};
  float returnSpeed = 4;
  bool landState = false;
  float landStartTime = 0;
  float landElapsedTime = 0;
  float landTime = 0.35f;
  float landAmt = 20;
  float landValue = 0;
  float gunDown = 0;
  float dampOriginX = 0;
  float dampOriginY = 0;
  eng::Vec3 tempLerpPos{0, 0, 0};
  eng::Vec3 dampVel{0, 0, 0};
  float camSmoothSpeed = 0.075f;
  float lerpSpeedAmt = 0;
  eng::ObjectRef playerObjTransform;
  eng::ObjectRef mainCameraTransform;
  bool leanState = false;
  eng::Vec3 targetPos{0, 0, 0};
  float strafeRollAmt = 0;

  void onFirstFrame() override;
  void onAfterFrame() override;

  static void describe(eng::Describe<CameraKick>& d);

 private:
  bool partsPresent() const;
  void follow(float dt);
  bool playerSitsNormally() const;
  void kickAngles(float dt);
  void landingDip(float dt);
};
