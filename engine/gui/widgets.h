// Retained UI controls. Their rectangles are in the 1280 x 800 reference layout, top-left
// origin, placed on the screen by the layout rule (layout.h) from their anchor; each draws into
// the frame's draw list while it is running, and takes touches exactly where it is drawn.
//
//   Widget       "rect", "anchor" (default "centre"): the shared rect and draw hook
//   UiText       "text", "fontSize", "color", "align" (0 upper-left .. 5 middle-right)
//   UiImage      "texture", "color"
//
// The controls that run actions when used (buttons, sliders, shown events) are in
// engine/gui/controls.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gui/alignment.h"
#include "engine/scene/component.h"

namespace eng {

class Gui;
class SceneObject;

// Whether a control drawn over `object` takes a touch there: a running widget that blocks
// touches, later in scene order (so drawn after it), whose rect holds the touch (bottom-left
// origin). A panel shown over the game's controls thus takes their touches where it lies.
bool coveredAt(const SceneObject& object, Vec2 touch);

// Anything that adds retained items to the draw list while it is running.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(Gui& gui) const = 0;
};

class Widget : public Component, public Drawable {
 public:
  Rect rect{0, 0, 100, 30};
  Anchor anchor = Anchor::Centre;

  // The rect in screen pixels, top-left origin.
  Rect screenRect() const;
  // A touch position (bottom-left origin) inside the rect, edges included.
  bool containsTouch(Vec2 touch) const;
  // Inside the rect, and no control drawn over this one there: a lock or panel shown on top
  // of a button takes the touch.
  bool receivesTouch(Vec2 touch) const;
  // Whether the control stops touches from reaching what lies under it (text does not).
  virtual bool blocksTouches() const { return true; }

  template <class D>
  static void describe(Describe<D>& d) {
    d.field("rect", &Widget::rect).field("anchor", &Widget::anchor);
  }
};

class UiText : public Widget {
 public:
  std::string text;
  float fontSize = 24;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::UpperLeft;

  void draw(Gui& gui) const override;
  bool blocksTouches() const override { return false; }
  static void describe(Describe<UiText>& d);
};

class UiImage : public Widget {
 public:
  std::string texture;
  Color color{1, 1, 1, 1};

  void draw(Gui& gui) const override;
  static void describe(Describe<UiImage>& d);
};

}  // namespace eng
