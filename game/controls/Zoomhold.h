// Lets a slider narrow the zoom further while the player is zoomed in: each frame the slider's
// range becomes [f - 10, f], f being the current weapon's zoom field of view, and the weapon
// takes the slider's value. As the top follows the view, the slider can only narrow it. The
// current weapon is the kit's weapon manager's current entry; f goes to the log each frame.
//
// Scene keys: "sliderVAlues" (a UiSlider), "SliderObject", "fps" (the kit's player),
// "sliderCurrentValue", "slidernextvale".
#pragma once

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "kit/player.h"

class Zoomhold : public eng::Component {
 public:
  eng::Ref<eng::UiSlider> sliderVAlues;
  eng::ObjectRef SliderObject;
  eng::Ref<kit::Player> fps;
  float sliderCurrentValue = 0;
  float slidernextvale = 0;

  void onFrame() override;

  static void describe(eng::Describe<Zoomhold>& d);
};
