// A screen-space image element: placed by a normalised screen position (0..1 from the
// bottom-left corner) plus a pixel inset, with a colour whose alpha controls fade, a texture,
// and a hit test of a screen point.
//
// The scene places it on the 1280 x 800 reference layout, pinned by an anchor (layout.h); the
// live `position` and `inset` are that placement laid out on this screen, so the image keeps
// its proportions and its edge on every screen shape. Controls may move the live values (a
// joystick follows the thumb); a change of the layout (screen size, safe area) or a call of
// layOut() puts them back where the placement says. The runner's `field` reads the live
// values, the ones the image is drawn and hit at.
//
// Scene keys: "position" [x, y], "inset" [x, y, width, height] in reference pixels (y up),
// "anchor" (default "centre"), "color", "texture".
#pragma once

#include "engine/gui/layout.h"
#include "engine/gui/widgets.h"

namespace eng {

class ScreenImage : public Component, public Drawable {
 public:
  // The placement on the reference layout.
  Vec2 referencePosition{0, 0};
  Rect referenceInset{0, 0, 64, 64};
  Anchor anchor = Anchor::Centre;

  // Where it is on this screen.
  Vec2 position{0, 0};
  Rect inset{0, 0, 64, 64};
  Color color{1, 1, 1, 1};
  std::string texture;

  // The live position and inset from the placement, on the runtime's layout.
  void layOut();

  // The image's rectangle in screen pixels, bottom-left origin.
  Rect pixelRect() const;
  // Whether a screen point (bottom-left origin) falls on the image, edges included, where no
  // control drawn over it takes the point (coveredAt).
  bool hitTest(Vec2 point) const;

  void onCreate() override { layOut(); }
  void onEnable() override { followLayout(); }
  void onFrame() override { followLayout(); }
  void draw(Gui& gui) const override;
  static void describe(Describe<ScreenImage>& d);

 private:
  void followLayout();
  ScreenLayout laidOutFor_;
};

}  // namespace eng
