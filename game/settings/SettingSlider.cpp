/*
 * Converts between a setting's whole numbers and the slider's position through a share from 0 to 1
 * of each range. onCreate must find both slider and setting first, since a null spec_ turns the
 * other methods into no-ops.
 */
#include "game/settings/SettingSlider.h"

#include <cmath>

#include "engine/gui/controls.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/settings/SettingsApplier.h"

void SettingSlider::onCreate() {
  slider_ = object().get<eng::UiSlider>();
  spec_ = slider_ ? PlayerSettings::find(setting, false) : nullptr;
  if (!spec_) reportError("no UiSlider here for a range setting '" + setting + "'");
}

void SettingSlider::onEnable() {
  if (!spec_) return;
  // The float cast avoids integer division: 100 in 25..175 gives 75/150, so a 0-to-1 slider stands
  // at 0.5.
  float share = float(PlayerSettings(rt().store()).get(setting) - spec_->low) /
                float(spec_->high - spec_->low);
  slider_->value = slider_->min + share * (slider_->max - slider_->min);
}

void SettingSlider::changed() {
  // Equal ends would divide by zero below.
  if (!spec_ || slider_->max == slider_->min) return;
  float share = (slider_->value - slider_->min) / (slider_->max - slider_->min);
  int value = int(std::lround(spec_->low + share * (spec_->high - spec_->low)));
  PlayerSettings(rt().store()).set(setting, value);
  applySettings(rt().scene(), rt().store());
}

void SettingSlider::describe(eng::Describe<SettingSlider>& d) {
  d.field("setting", &SettingSlider::setting).op("changed", &SettingSlider::changed);
}
