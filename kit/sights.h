// The sights: the working look sensitivity, recomputed every frame from the look's base
// sensitivity (times zoomSensitivity while the player is zoomed); the zoom itself, easing the
// main camera's field of view to the current weapon's zoomFOV while zoomed and back to the
// camera's own field of view otherwise; and the amounts the camera rig reads: the strafe rolls
// for walking and sprinting, and the jump (landing dip) amount the rig hands back.
//
// Scene keys: "zoomSensitivity", "zoomSpeed" (how fast the view eases: the share of the way
// left that goes in 1/zoomSpeed seconds of game time is about 63 %), "walkStrafeRoll",
// "sprintStrafeRoll", "jumpAmt".
//
// Contracts:
// - The camera's own field of view is the one it had at this component's first frame; the
//   weapon is the current one of the WeaponManager on this object.
// - While the game is paused the view stands still.
//
//   LookSensitivity   implemented by whatever turns the view: it gives its base sensitivity
//                     and takes the working one. Every one in the scene is served.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace kit {

class Player;

class LookSensitivity {
 public:
  virtual ~LookSensitivity() = default;
  virtual float baseSensitivity() const = 0;
  virtual void setWorkingSensitivity(float sensitivity) = 0;
};

class Sights : public eng::Component {
 public:
  float zoomSensitivity = 0.5f;
  float zoomSpeed = 10;
  float walkStrafeRoll = 1;
  float sprintStrafeRoll = 2;
  float jumpAmt = 0;

  // The sensitivity the look should use now, from its base.
  float workingSensitivity(float base) const;

  void onFirstFrame() override;
  void onFrame() override;
  static void describe(eng::Describe<Sights>& d);

 private:
  void ease(const Player* player);

  // The main camera as found at the first frame; the scene walk is not repeated every frame.
  eng::Ref<eng::Camera> camera_;
  float wideFieldOfView_ = 0;
};

}  // namespace kit
