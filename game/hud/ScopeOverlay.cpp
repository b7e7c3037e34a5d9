/*
 * Chooses one of three views in the frame pass and draws from that choice alone, so the drawing
 * never looks at the player or the weapon. It works in screen pixels and hands its pictures to the
 * GUI as retained items.
 */
#include "game/hud/ScopeOverlay.h"

#include <algorithm>

#include "engine/gui/gui.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "kit/player.h"
#include "kit/weapon.h"

void ScopeOverlay::onFrame() {
  const kit::Player* player = kit::findPlayer(object().scene());
  const kit::Weapon* weapon = held_.in(object().scene());
  // A missing player or weapon counts as not zoomed, which also protects the weapon->scope read
  // below.
  if (!player || !player->zoomed || !weapon)
    view_ = View::Plain;
  else
    view_ = weapon->scope ? View::Scoped : View::Zoomed;
}

void ScopeOverlay::draw(eng::Gui& gui) const {
  if (view_ == View::Plain) return;
  eng::Vec2 screen = rt().screen();
  auto picture = [&](const eng::Rect& rect, const std::string& texture) {
    eng::DrawItem item;
    item.kind = eng::DrawItem::Kind::Image;
    item.rect = rect;
    item.image = texture;
    gui.addRetained(std::move(item));
  };
  if (view_ == View::Zoomed) {
    picture({0, 0, screen.x, screen.y}, vignetteTexture);
    return;
  }
  // The lens fills the screen's shorter side; the rest of the longer one is black.
  float side = std::min(screen.x, screen.y);
  // On a 1280 x 800 screen the side is 800 and the corner (240, 0), so bars 240 wide stand at x 0
  // and 1040. A square screen gets none.
  eng::Vec2 corner = (screen - eng::Vec2(side)) * 0.5f;
  picture({corner.x, corner.y, side, side}, scopeTexture);
  if (corner.x > 0) {
    picture({0, 0, corner.x, side}, "black");
    picture({corner.x + side, 0, screen.x - corner.x - side, side}, "black");
  }
  if (corner.y > 0) {
    picture({0, 0, side, corner.y}, "black");
    picture({0, corner.y + side, side, screen.y - corner.y - side}, "black");
  }
}

void ScopeOverlay::describe(eng::Describe<ScopeOverlay>& d) {
  d.field("scopeTexture", &ScopeOverlay::scopeTexture)
      .field("vignetteTexture", &ScopeOverlay::vignetteTexture);
}
