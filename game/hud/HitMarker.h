// A mark over the crosshair for a moment each time a shot strikes a zombie, so that a player
// firing at a far figure knows the shots land. It reads the weapons' enemy hit counts and
// draws in the GUI passes; it changes nothing in the game.
//
// Scene keys: "texture" (the mark), "size" (its side in reference pixels, scaled by the GUI's
// layout factor), "showTime" (seconds of game time it stays after the last hit).
//
// Contracts:
// - Hits are counted over every weapon of the scene, shown or not; the first frame only takes
//   the counts in.
// - The mark is centred on the screen, where the 3D view's middle is, whatever the safe area;
//   while the game is paused it holds.
#pragma once

#include <string>

#include "engine/scene/component.h"

class HitMarker : public eng::Component {
 public:
  std::string texture = "hit_marker";
  float size = 40;
  float showTime = 0.2f;

  bool showing() const { return left_ > 0; }

  void onFrame() override;
  void onGui() override;
  static void describe(eng::Describe<HitMarker>& d);

 private:
  long hits() const;

  long lastHits_ = -1;
  float left_ = 0;
};
