// A screen-space image element: placed by a normalised screen position (0..1 from the
// bottom-left corner) plus a pixel inset, with a colour whose alpha controls fade, a texture,
// and a hit test of a screen point.
//
// Scene keys: "position" [x, y], "inset" [x, y, width, height] in pixels (y up), "color",
// "texture".
#pragma once

#include "engine/gui/widgets.h"

namespace eng {

class ScreenImage : public Component, public Drawable {
 public:
  Vec2 position{0, 0};
  Rect inset{0, 0, 64, 64};
  Color color{1, 1, 1, 1};
  std::string texture;

  // The image's rectangle in screen pixels, bottom-left origin.
  Rect pixelRect() const;
  // Whether a screen point (bottom-left origin) falls on the image, edges included.
  bool hitTest(Vec2 point) const { return pixelRect().containsClosed(point); }

  void draw(Gui& gui) const override;
  static void describe(Describe<ScreenImage>& d);
};

}  // namespace eng
