// A red haze around the edges of the screen each time the player loses hit points, fading out
// over fadeTime seconds of game time: a bite is felt even when the zombie is behind the player.
// It reads the player's hit points and draws in the GUI passes; it changes nothing in the game.
//
// Scene keys: "texture" (the haze picture, stretched over the screen), "fadeTime" (seconds),
// "strength" (the haze's opacity right after a blow).
//
// Contracts:
// - The first frame only takes the hit points in; healing shows nothing.
// - While the game is paused the haze holds; it is drawn only while above zero.
// - It covers the whole screen, whatever transform the GUI pass has in force.
#pragma once

#include <string>

#include "engine/scene/component.h"

class HurtFlash : public eng::Component {
 public:
  std::string texture = "blood";
  float fadeTime = 0.8f;
  float strength = 0.7f;

  // How opaque the haze is now, 0 when none shows.
  float opacity() const { return opacity_; }

  void onFrame() override;
  void onGui() override;
  static void describe(eng::Describe<HurtFlash>& d);

 private:
  float lastHitPoints_ = -1;
  float opacity_ = 0;
};
