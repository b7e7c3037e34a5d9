// A UI slider that edits one player setting. Its track stands for the setting's whole range,
// end to end, whatever the slider's own min and max, so the menu's 0-to-1 slider and the
// panel's sliders mean the same.
//
// Contracts:
// - Each time it is shown the slider takes the stored value, without running its onChange (so
//   showing it logs nothing and writes nothing).
// - `changed`, bound to the slider's onChange, stores the slider's value (rounded to the
//   setting's whole numbers) and applies the settings at once.
// - A name that is no range setting, or no slider on the object, is logged at creation and
//   the component does nothing.
//
// Scene keys: setting (a range setting of PlayerSettings). Operation: changed.
#pragma once

#include <string>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/settings/PlayerSettings.h"

class SettingSlider : public eng::Component {
 public:
  std::string setting;

  void onCreate() override;
  void onEnable() override;
  void changed();

  static void describe(eng::Describe<SettingSlider>& d);

 private:
  eng::UiSlider* slider_ = nullptr;
  const Setting* spec_ = nullptr;
};
