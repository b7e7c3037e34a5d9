// A red arc on a ring around the crosshair, on the side a blow came from, for a moment after
// each bite: a zombie ahead puts it above the crosshair, one behind below it, one on the right
// to its right. It keeps pointing at the place the blow came from while the player turns, and
// fades out. It reads the player and draws in the GUI passes; it changes nothing in the game.
//
// Scene keys: "texture" (the arc, bulging upward: the picture for a blow from straight ahead),
// "size" (its width and height) and "radius" (from the screen's middle to the arc's middle),
// both in reference pixels, scaled by the GUI's layout factor; "showTime" (seconds of game time
// it stays).
//
// Contracts:
// - Only blows from a known place count; the first frame only takes the count in.
// - The ring is centred where the 3D view's middle is, whatever the safe area; a pause holds
//   the arc as it is.
#pragma once

#include <string>

#include "engine/scene/component.h"

class DamageDirection : public eng::Component {
 public:
  std::string texture = "damage_arc";
  eng::Vec2 size{220, 56};
  float radius = 150;
  float showTime = 1.2f;

  bool showing() const { return left_ > 0; }
  // Degrees clockwise on the screen from straight up to the side of the last blow.
  float bearing() const;

  void onFrame() override;
  void onGui() override;
  static void describe(eng::Describe<DamageDirection>& d);

 private:
  long blowsSeen_ = -1;
  float left_ = 0;
  eng::Vec3 from_{0, 0, 0};
};
