// The controls that run actions (engine/gui/ui_action.h) when used. Their rectangles follow
// the widgets' rule (engine/gui/widgets.h).
//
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

#include "engine/gui/ui_action.h"
#include "engine/gui/widgets.h"

namespace eng {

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
  // The knob's side as a share of the slider's height.
  static constexpr float kKnobShare = 0.64f;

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
