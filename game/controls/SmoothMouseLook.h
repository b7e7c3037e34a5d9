// The look: turns the hub's look drag (lookX, lookY, pixels this frame) into the yaw and pitch
// of the view object it sits on, keeps the pitch within its limits together with the view kick
// that shots leave pending, and eases the view towards the target each frame.
//
// Contracts:
// - Degrees throughout; a dp of drag (engine/gui/layout.h) turns sensitivityAmt degrees
//   (times the time scale), so the same length of thumb turns the same angle on every screen
//   and density; on a 160 dpi screen a dp is a pixel. degreesPerPixel() tells what a pixel of
//   drag turns on this screen now. Dragging right turns right, dragging up looks up.
// - The pitch is clamped plainly, never wrapped, so however fast a flick it stops at the limit.
// - The pending kick (recoilX, recoilY) narrows the pitch range, so pitch plus kick stays
//   within [minimumY, maximumY]. Each frame it takes the kick every weapon in the scene left.
// - Yaw wraps by 360 past +-360; the view turns on smoothly through the wrap.
// - At time scale 0 (pause) neither the view nor the look state moves.
// - The hub comes from the player that the main camera's rig names; the base yaw from the main
//   camera's yaw at scene start.
// - The sights set sensitivityAmt each frame from the base, `sensitivity` times
//   sensitivityScale; the slider sets both, so a chosen sensitivity outlives the sights' next
//   pass.
// - pitchScale multiplies the pitch the drag asks for, after the sensitivity. Both scales are 1
//   unless the player's settings say otherwise.
// - With aimAssist (a player's setting), a drag turns aimAssistTurn of its angle while the
//   weapon in hand aims at an enemy, so the crosshair lingers on a zombie it crosses.
// - A game controller's right stick (the hub's lookInput, already dead-zoned and inverted as
//   the settings say) looks as a drag does: at full tilt as a finger dragging stickDragSpeed
//   dp a second, so the sensitivity, the settings' scales and the sights' slower zoomed
//   look apply to it alike. With the stick at rest nothing changes.
// - With gyroAim (a player's setting, off unless chosen), turning the phone turns the view:
//   the input's gyro rate about the screen's up axis turns the yaw and the one about its right
//   axis the pitch, each second by the rate times gyroScale (1: the view turns as far as the
//   phone did), the pitch the other way with gyroInvert. A rate below gyroDeadZone (radians a
//   second, both axes together) turns nothing, so a phone lying still does not drift the
//   view. Zoomed, the sights' slower look slows it alike. It adds to the drag and the stick,
//   and like them stops while the game is paused; nor does it turn while the player is away
//   (the app in the background, the window out of focus).
//
// Scene keys: sensitivity, sensitivityAmt, minimumX, maximumX, minimumY, maximumY, smoothSpeed,
// recoilX, recoilY, slider (a UiSlider), sensitivityScale, pitchScale, stickDragSpeed,
// aimAssist, aimAssistTurn, gyroAim, gyroScale, gyroInvert, gyroDeadZone;
// rotationX, rotationY, inputY print.
// Operation: sliderValues.
#pragma once

#include "engine/core/math.h"
#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/controls/InputControl.h"
#include "game/hud/held_weapon.h"
#include "kit/sights.h"

class SmoothMouseLook : public eng::Component, public kit::LookSensitivity {
 public:
  eng::Ref<InputControl> InputComponent;
  eng::ObjectRef playerObj;
  float sensitivity = 4;
  float sensitivityAmt = 4;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -85;
  float maximumY = 85;
  float rotationX = 0;
  float rotationY = 0;
  float inputY = 0;
  float smoothSpeed = 0.35f;
  eng::Quat originalRotation{1, 0, 0, 0};
  float recoilX = 0;
  float recoilY = 0;
  eng::Ref<eng::UiSlider> slider;
  float sensitivityScale = 1;
  float pitchScale = 1;
  // 30 dp a second at the default sensitivity: 120 degrees a second at full tilt.
  float stickDragSpeed = 30;
  bool aimAssist = false;
  float aimAssistTurn = 0.5f;
  bool gyroAim = false;
  float gyroScale = 1;
  bool gyroInvert = false;
  float gyroDeadZone = 0.02f;

  // The C-style remainder of angle / 360 (sign of the angle), clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void onFirstFrame() override;
  void onFrame() override;
  void sliderValues();

  // What a pixel of look drag turns this frame, in degrees (yaw; the pitch also takes
  // pitchScale).
  float degreesPerPixel() const;

  float baseSensitivity() const override { return sensitivity * sensitivityScale; }
  void setWorkingSensitivity(float s) override { sensitivityAmt = s; }

  static void describe(eng::Describe<SmoothMouseLook>& d);

 private:
  void takeWeaponKicks();
  void holdPointer(const InputControl& hub);
  void look(const InputControl& hub, float timeScale);
  void turnView(float timeScale);
  // Degrees the gyroscope turns this frame: yaw (x) and pitch (y).
  eng::Vec2 gyroTurn() const;
  bool onEnemy();

  HeldWeapon held_;
};
