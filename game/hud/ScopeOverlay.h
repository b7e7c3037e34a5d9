// What the eye sees while zoomed. Through a weapon with a scope: the lens, a circle that
// fills the screen's shorter side, with its reticle, and black all round it. With any other
// weapon: a soft darkening towards the edges, so that zooming in is plain to see. It reads the
// player and the weapons; it changes nothing in the game.
//
// Scene keys: "scopeTexture" (the lens on a square of black), "vignetteTexture" (stretched over
// the screen).
//
// Contracts:
// - Shown only while the player is zoomed with a weapon in hand.
// - Drawn in scene order among the controls, so whatever the scene puts after it (the HUD,
//   the touch controls) stays over it and usable.
#pragma once

#include <string>

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/hud/held_weapon.h"

class ScopeOverlay : public eng::Component, public eng::Drawable {
 public:
  std::string scopeTexture = "scope";
  std::string vignetteTexture = "zoom_vignette";

  void onFrame() override;
  void draw(eng::Gui& gui) const override;
  static void describe(eng::Describe<ScopeOverlay>& d);

 private:
  HeldWeapon held_;
  // What the frame's state calls for: nothing, the vignette or the scope.
  enum class View { Plain, Zoomed, Scoped } view_ = View::Plain;
};
