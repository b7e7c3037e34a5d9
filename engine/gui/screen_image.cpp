#include "engine/gui/screen_image.h"

#include "engine/runtime.h"

namespace eng {

Rect ScreenImage::pixelRect() const {
  Vec2 screen = rt().screen();
  return {position.x * screen.x + inset.x, position.y * screen.y + inset.y, inset.width,
          inset.height};
}

void ScreenImage::draw(Gui& gui) const {
  Rect r = pixelRect();
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  item.rect = {r.x, rt().screen().y - r.y - r.height, r.width, r.height};
  item.image = texture;
  item.color = color;
  gui.addRetained(std::move(item));
}

void ScreenImage::describe(Describe<ScreenImage>& d) {
  d.field("position", &ScreenImage::position)
      .field("inset", &ScreenImage::inset)
      .field("color", &ScreenImage::color)
      .field("texture", &ScreenImage::texture);
}

}  // namespace eng
