// Retained UI controls. Their rectangles are in the 1280 x 800 reference layout, top-left
// origin, placed on the screen by the layout rule (layout.h) from their anchor; each draws into
// the frame's draw list while it is running, and takes touches exactly where it is drawn.
//
//   Widget       "rect", "anchor" (default "centre"): the shared rect and draw hook
//   UiText       "text", "fontSize", "color", "align" (0 upper-left .. 5 middle-right)
//   UiImage      "texture", "color"
//   UiButton     "text", "texture", "color", "onTap": [actions], "keys": [key names]; a touch
//                that goes down and comes up inside it taps it, and so does one of its keys
//                going down (a press taps one button only: the first in scene order)
//   UiSlider     "min", "max", "value", "onChange": [actions] run when the value changes;
//                "gauge": true draws it as a bar filled to its value in "fill" (a meter,
//                which takes no touches and lets them through)
//   ShownEvent   "onShown": [actions] run each time the object starts running (shown)
#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/gui/ui_action.h"
#include "engine/scene/component.h"

namespace eng {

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

class UiButton : public Widget {
 public:
  std::string text;
  std::string texture = "button";
  Color color{1, 1, 1, 1};
  std::vector<UiAction> onTap;
  std::vector<std::string> keys;

  // Runs what the button is bound to, as a finished press does.
  void tap();
  // A finger went down on it and has not come up yet.
  bool pressed() const { return pressedFinger_ >= 0; }
  void onFrame() override;
  void onDisable() override { pressedFinger_ = -1; }
  void draw(Gui& gui) const override;
  static void describe(Describe<UiButton>& d);

 private:
  int pressedFinger_ = -1;
};

class UiSlider : public Widget {
 public:
  float min = 0, max = 1, value = 0;
  std::vector<UiAction> onChange;
  bool gauge = false;
  Color fill{0.8f, 0.1f, 0.08f, 1};

  void setValue(float v);
  // Where the value stands between min and max, 0 to 1.
  float share() const;
  // A finger that went down on it is dragging the knob.
  bool dragging() const { return dragFinger_ >= 0; }
  void onFrame() override;
  void draw(Gui& gui) const override;
  bool blocksTouches() const override { return !gauge; }
  static void describe(Describe<UiSlider>& d);

 private:
  void drawGauge(Gui& gui) const;

  int dragFinger_ = -1;
};

class ShownEvent : public Component {
 public:
  std::vector<UiAction> onShown;

  void onEnable() override;
  static void describe(Describe<ShownEvent>& d);
};

}  // namespace eng
