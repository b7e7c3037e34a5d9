/*
 * Turns world positions into blips in two stages. The frame pass repairs unset fields and computes
 * the square's corner, inposition; the GUI pass derives the centre and each blip from that corner,
 * so a moved or resized radar is right only after the next frame pass. Drawing goes from backdrop
 * through blips and background to compass, each over the one before.
 */
#include "game/hud/RdarSystem.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

void RdarSystem::onFirstFrame() {
  if (Navtexture.size() < EnemyTag.size())
    reportError("RdarSystem has " + eng::formatNumber(int(EnemyTag.size())) + " tags but " +
                eng::formatNumber(int(Navtexture.size())) +
                " blip pictures; tags without one are not shown");
}

void RdarSystem::onFrame() {
  // Checked every frame, so a Player that is unset falls back to the radar's own object. Scale
  // must be above zero because toRadar divides by it.
  if (!Player) Player = &object();
  if (Scale <= 0) Scale = 100;
  place();
}

// The GUI's width and height here are those of the safe area in reference pixels, so the
// alignment's corner is the safe area's on every screen shape.
void RdarSystem::place() {
  eng::Vec2 gui = rt().layout().extent();
  float w = gui.x, h = gui.y;
  // The cast and the integer division drop fractions: a width of 1281 gives 640, less 200 for a
  // Size of 400, so 440.
  float middle = static_cast<float>(static_cast<int>(w) / 2) - Size * 0.5f;
  eng::Vec2 corner;
  switch (PositionAlignment) {
    case Alignment::None:
      inposition = PositionOffset;
      return;
    case Alignment::LeftTop:
      corner = {0, 0};
      break;
    case Alignment::RightTop:
      corner = {w - Size, 0};
      break;
    case Alignment::LeftBot:
      corner = {0, h - Size};
      break;
    case Alignment::RightBot:
      corner = {w - Size, h - Size};
      break;
    case Alignment::MiddleTop:
      corner = {middle, Size};
      break;
    case Alignment::MiddleBot:
      corner = {middle, h - Size};
      break;
    default:
      return;
  }
  inposition = corner + PositionOffset;
}

eng::Vec2 RdarSystem::toRadar(eng::Vec3 world) const {
  if (!Player) return {0, 0};
  eng::Vec3 p = Player->worldPosition();
  float half = Size * Scale * 0.5f;
  // Half the square in world units puts the player at the centre; z is subtracted because screen y
  // runs down. With Size 400 and Scale 2, half is 400: a target 100 units north lands at x 200, y
  // 150 in the square, 50 pixels above the centre.
  return {inposition.x + (world.x - p.x + half) / Scale,
          inposition.y + (half - (world.z - p.z)) / Scale};
}

void RdarSystem::drawBlips(const std::vector<eng::SceneObject*>& targets, const PixelImage& blip) {
  if (!Player) return;
  eng::Vec3 player = Player->worldPosition();
  eng::Vec2 c = centre();
  float shrink = std::max(Scale, 1.0f);
  float w = blip.width / shrink;
  float h = blip.height / shrink;
  for (eng::SceneObject* target : targets) {
    // Scaling the range makes Distance a count of radar pixels on level ground: 100 at Scale 2
    // reaches 200 units, drawn 100 pixels out.
    if (glm::distance(player, target->worldPosition()) > Distance * Scale) continue;
    eng::Vec2 p = toRadar(target->worldPosition());
    // The margin is half the picture's full width, even when the blip is drawn smaller.
    if (glm::distance(p, c) + static_cast<float>(blip.width / 2) >= Size * 0.5f) continue;
    rt().gui().image({p.x - w * 0.5f, p.y - h * 0.5f, w, h}, blip.texture);
  }
}

void RdarSystem::onGui() {
  if (!Show) return;
  eng::Gui& gui = rt().gui();
  eng::Mat4 matrix = gui.matrix;
  eng::Color tint = gui.color;
  drawRadar();
  gui.matrix = matrix;
  gui.color = tint;
}

void RdarSystem::drawRadar() {
  eng::Gui& gui = rt().gui();
  gui.matrix = rt().layout().matrix(eng::Anchor::TopLeft);
  if (Backdrop) gui.image({inposition.x, inposition.y, Size, Size}, Backdrop.texture);
  gui.color = {ColorMult.r, ColorMult.g, ColorMult.b, Transparency};
  float yaw = eng::eulerDegreesFromQuat(object().worldRotation()).y;
  eng::Vec2 c = centre();
  if (MapRotation) gui.rotateAroundPivot(-yaw, c);
  size_t tags = std::min(EnemyTag.size(), Navtexture.size());
  for (size_t i = 0; i < tags; ++i)
    drawBlips(rt().scene().activeWithTag(EnemyTag[i]), Navtexture[i]);
  if (CompassBackground)
    gui.image({inposition.x, inposition.y, Size, Size}, CompassBackground.texture);
  // Applies to the compass alone. With MapRotation it undoes the turn by -yaw made before the
  // blips; without it, it is the only turn.
  gui.rotateAroundPivot(yaw, c);
  if (NavCompass) {
    float w = static_cast<float>(NavCompass.width);
    float h = static_cast<float>(NavCompass.height);
    gui.image({c.x - w * 0.5f, c.y - h * 0.5f, w, h}, NavCompass.texture);
  }
}

void RdarSystem::describe(eng::Describe<RdarSystem>& d) {
  d.field("Size", &RdarSystem::Size)
      .field("Distance", &RdarSystem::Distance)
      .field("Transparency", &RdarSystem::Transparency)
      .field("Navtexture", &RdarSystem::Navtexture)
      .field("EnemyTag", &RdarSystem::EnemyTag)
      .field("NavCompass", &RdarSystem::NavCompass)
      .field("CompassBackground", &RdarSystem::CompassBackground)
      .field("PositionOffset", &RdarSystem::PositionOffset)
      .field("Scale", &RdarSystem::Scale)
      .field("PositionAlignment", &RdarSystem::PositionAlignment)
      .field("MapRotation", &RdarSystem::MapRotation)
      .field("Player", &RdarSystem::Player)
      .field("Show", &RdarSystem::Show)
      .field("ColorMult", &RdarSystem::ColorMult)
      .field("Backdrop", &RdarSystem::Backdrop);
}
