// What the two zoom sliders share: fitting a slider to a zoom range and reading it back.
#pragma once

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"

struct ZoomRange {
  float min = 0;
  float max = 0;
};

// Sets the maximum, then the minimum, and keeps the value inside the new range (the slider's
// change actions run if that moves it).
inline void fitSlider(eng::UiSlider& slider, ZoomRange range) {
  slider.max = range.max;
  slider.min = range.min;
  slider.setValue(slider.value);
}
