// The radar: a square heads-up element that shows the tagged objects around `Player` as blips
// over a background, with a compass in the middle. Each frame it places the square on the
// screen; each GUI pass it draws it. It reads the scene and changes nothing in the game.
//
// Screen coordinates are GUI pixels, origin at the top-left, y down: pixels of the 1280 x 800
// reference layout, drawn by the GUI's one layout factor from the safe area's top-left corner.
// The screen's width and height in them are the safe area's (engine/gui/layout.h), so the
// square keeps to the corner or edge its alignment names on every screen shape. World x runs right
// and world z (north) up the radar; height is ignored on the radar but counts for the range.
//
// Scene keys: "Size", "Distance", "Transparency", "Navtexture" (one picture per tag),
// "EnemyTag", "NavCompass", "CompassBackground" (pictures, may be null), "PositionOffset",
// "Scale" (world units per radar pixel), "PositionAlignment" (0 None .. 6 MiddleBot),
// "MapRotation", "Player", "Show", "ColorMult", "Backdrop" (a picture laid over the square
// under everything else, untinted: a dark disc keeps the radar legible over a bright sky).
//
// Contracts:
// - A target is shown when it is within `Distance` x `Scale` (in 3D) of `Player` and its blip
//   lies wholly inside the disc of radius `Size` / 2; blips shrink when `Scale` exceeds 1.
// - `MapRotation` false: north up, the compass turns with the yaw of the radar's own object;
//   true: heading up, the blips and background turn, the compass stays upright.
// - Everything is tinted by `ColorMult` with alpha `Transparency` and placed by the radar's own
//   layout transform, whatever another component left set; the tint, the transform and the
//   rotations end with the radar's drawing and never reach what other components draw after it.
// - A tag with no picture of its own in `Navtexture` shows no blips, with one log line.
// - `Backdrop` is drawn as it is, neither tinted nor turned; with `Show` false it is not drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/layout.h"
#include "engine/scene/component.h"
#include "game/hud/pixel_image.h"

class RdarSystem : public eng::Component {
  eng::Vec2 inposition{0, 0};

 public:
  enum class Alignment { None = 0, LeftTop, RightTop, LeftBot, RightBot, MiddleTop, MiddleBot };

  float Size = 400;
  float Distance = 100;
  float Transparency = 0.5f;
  std::vector<PixelImage> Navtexture;
  std::vector<std::string> EnemyTag;
  PixelImage NavCompass;
  PixelImage CompassBackground;
  eng::Vec2 PositionOffset{0, 0};
  float Scale = 1;
  Alignment PositionAlignment = Alignment::None;
  bool MapRotation = false;
  eng::ObjectRef Player;
  bool Show = true;
  eng::Color ColorMult{1, 1, 1, 1};
  PixelImage Backdrop;

  void onFirstFrame() override;
  void onFrame() override;
  void onGui() override;

  static void describe(eng::Describe<RdarSystem>& d);

 private:
  void place();
  eng::Vec2 centre() const { return inposition + eng::Vec2(Size / 2, Size / 2); }
  eng::Vec2 toRadar(eng::Vec3 world) const;
  void drawBlips(const std::vector<eng::SceneObject*>& targets, const PixelImage& blip);
  void drawRadar();
};
