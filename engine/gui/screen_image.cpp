/*
 * Lays an image out from its reference placement and draws it. The live position and inset written
 * by layOut() are what the rectangle, the hit test and the drawing all use, with y up; the layout
 * and the draw list have y down, so y is flipped on the way in and out.
 */
#include "engine/gui/screen_image.h"

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/services.h"

namespace eng {

// The reference position is pinned like any reference point; the inset, an offset from it,
// scales by the layout's factor.
void ScreenImage::layOut() {
  const ScreenLayout& layout = rt().layout();
  laidOutFor_ = layout;
  Vec2 screen = layout.screen();
  Vec2 fromTop = layout.place(Vec2{referencePosition.x * kReferenceLayout.x,
                                   (1 - referencePosition.y) * kReferenceLayout.y},
                              anchor);
  position = {fromTop.x / screen.x, 1 - fromTop.y / screen.y};
  float k = layout.scale(anchor);
  inset = {referenceInset.x * k, referenceInset.y * k, referenceInset.width * k,
           referenceInset.height * k};
}

void ScreenImage::followLayout() {
  // Laying out only on a change lets a control's own moves of the live values last between frames.
  if (rt().layout() != laidOutFor_) layOut();
}

Rect ScreenImage::pixelRect() const {
  Vec2 screen = rt().screen();
  return {position.x * screen.x + inset.x, position.y * screen.y + inset.y, inset.width,
          inset.height};
}

bool ScreenImage::hitTest(Vec2 point) const {
  return pixelRect().containsClosed(point) && !coveredAt(object(), point);
}

void ScreenImage::draw(Gui& gui) const {
  Rect r = pixelRect();
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  // From the bottom-left origin to the top-left one: on a screen 800 high, an image at y 100 and
  // 50 high starts at 650.
  item.rect = {r.x, rt().screen().y - r.y - r.height, r.width, r.height};
  item.image = texture;
  item.color = color;
  gui.addRetained(std::move(item));
}

void ScreenImage::describe(Describe<ScreenImage>& d) {
  d.field("position", &ScreenImage::referencePosition, &ScreenImage::position)
      .field("inset", &ScreenImage::referenceInset, &ScreenImage::inset)
      .field("anchor", &ScreenImage::anchor)
      .field("color", &ScreenImage::color)
      .field("texture", &ScreenImage::texture);
}

}  // namespace eng
