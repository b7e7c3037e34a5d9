/*
 * Places widgets on the screen, decides which one a touch reaches, and turns texts and images into
 * draw items. Hit tests and drawing both compute screenRect() afresh, so no position is cached
 * here. receivesTouch() scans the widgets above only once the widget's own rect holds the touch.
 */
#include "engine/gui/widgets.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_filter.h"
#include "engine/services.h"

namespace eng {

Rect Widget::screenRect() const {
  return rt().layout().place(rect, anchor);
}

bool Widget::containsTouch(Vec2 touch) const {
  // Touches count y from the bottom, rects from the top: on a screen 800 pixels high, touch y 100
  // is tested as 700.
  return screenRect().containsClosed({touch.x, rt().screen().y - touch.y});
}

bool coveredAt(const SceneObject& object, Vec2 touch) {
  // Drawn in scene order, so what lies over the object comes after it.
  const Scene& scene = object.scene();
  const std::vector<Typed<Widget>>& widgets = scene.allInSceneOrder<Widget>();
  const size_t at = scene.orderOf(object);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    // The scan runs from the topmost widget down, so it can stop here; equality stops it too, so
    // an object's own widgets never cover it.
    if (scene.orderOf(it->component->object()) <= at) break;
    const Widget* w = it->as;
    if (w->running() && w->blocksTouches() && w->containsTouch(touch)) return true;
  }
  return false;
}

bool Widget::receivesTouch(Vec2 touch) const {
  return containsTouch(touch) && !coveredAt(object(), touch);
}

void UiText::draw(Gui& gui) const {
  DrawItem item;
  item.kind = DrawItem::Kind::Label;
  item.rect = screenRect();
  item.text = text;
  item.color = color;
  // The item's rect is already in screen pixels, so the font size needs the same anchor's scale.
  item.fontSize = fontSize * rt().layout().scale(anchor);
  item.align = align;
  gui.addRetained(std::move(item));
}

void UiText::describe(Describe<UiText>& d) {
  Widget::describe(d);
  d.field("text", &UiText::text)
      .field("fontSize", &UiText::fontSize)
      .field("color", &UiText::color)
      .field("align", &UiText::align);
}

void UiImage::draw(Gui& gui) const {
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  item.rect = screenRect();
  item.image = texture;
  item.color = color;
  gui.addRetained(std::move(item));
}

void UiImage::describe(Describe<UiImage>& d) {
  Widget::describe(d);
  d.field("texture", &UiImage::texture).field("color", &UiImage::color);
}

}  // namespace eng
