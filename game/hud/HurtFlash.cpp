/*
 * Compares the player's hit points with those of the previous frame and keeps one opacity, which
 * the frame pass raises and fades and the GUI pass draws with.
 */
#include "game/hud/HurtFlash.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/gui/gui.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/player.h"

void HurtFlash::onFrame() {
  // Guards the division. With strength 0.7 and fadeTime 0.8, a 0.1 s frame takes off 0.0875.
  if (fadeTime > 0)
    opacity_ = std::max(0.0f, opacity_ - strength * rt().time().deltaTime() / fadeTime);
  const kit::Player* player = kit::findPlayer(object().scene());
  if (!player) return;
  // Comes after the fade, so a new blow starts at full strength; blows do not add up.
  if (lastHitPoints_ >= 0 && player->hitPoints < lastHitPoints_) opacity_ = strength;
  lastHitPoints_ = player->hitPoints;
}

void HurtFlash::onGui() {
  if (opacity_ <= 0) return;
  eng::Gui& gui = rt().gui();
  eng::Mat4 matrix = gui.matrix;
  eng::Color tint = gui.color;
  // Screen pixels, whatever transform a component before this one left in force.
  gui.matrix = eng::Mat4(1);
  gui.color = {1, 1, 1, opacity_};
  eng::Vec2 screen = rt().screen();
  gui.image({0, 0, screen.x, screen.y}, texture);
  gui.matrix = matrix;
  gui.color = tint;
}

void HurtFlash::describe(eng::Describe<HurtFlash>& d) {
  d.field("texture", &HurtFlash::texture)
      .field("fadeTime", &HurtFlash::fadeTime)
      .field("strength", &HurtFlash::strength);
}
