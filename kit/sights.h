// The sights: the working look sensitivity, recomputed every frame from the look's base
// sensitivity (times zoomSensitivity while the player is zoomed), and the amounts the camera
// rig reads: the strafe rolls for walking and sprinting, and the jump (landing dip) amount the
// rig hands back.
//
// Scene keys: "zoomSensitivity", "walkStrafeRoll", "sprintStrafeRoll", "jumpAmt".
//
//   LookSensitivity   implemented by whatever turns the view: it gives its base sensitivity
//                     and takes the working one. Every one in the scene is served.
#pragma once

#include "engine/scene/component.h"

namespace kit {

class LookSensitivity {
 public:
  virtual ~LookSensitivity() = default;
  virtual float baseSensitivity() const = 0;
  virtual void setWorkingSensitivity(float sensitivity) = 0;
};

class Sights : public eng::Component {
 public:
  float zoomSensitivity = 0.5f;
  float walkStrafeRoll = 1;
  float sprintStrafeRoll = 2;
  float jumpAmt = 0;

  // The sensitivity the look should use now, from its base.
  float workingSensitivity(float base) const;

  void onFrame() override;
  static void describe(eng::Describe<Sights>& d);
};

}  // namespace kit
