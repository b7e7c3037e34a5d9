/*
 * Steps a button through a setting's list of choices, with the store as the only record of the
 * current one. Both next and showChoice look the index up afresh, so a change made elsewhere is
 * picked up. spec_ doubles as the sign that button and setting were both found.
 */
#include "game/settings/SettingSwitch.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/gui/controls.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/settings/SettingsApplier.h"

void SettingSwitch::onCreate() {
  button_ = object().get<eng::UiButton>();
  spec_ = button_ ? PlayerSettings::find(setting, true) : nullptr;
  if (!spec_) reportError("no UiButton here for a choice setting '" + setting + "'");
}

// Needs a non-null spec_. The search always hits, because get() returns a listed choice or the
// default, which each list contains.
size_t SettingSwitch::choiceIndex() const {
  const std::vector<int>& choices = spec_->choices;
  int value = PlayerSettings(rt().store()).get(setting);
  return size_t(std::find(choices.begin(), choices.end(), value) - choices.begin());
}

void SettingSwitch::showChoice() {
  if (!spec_) return;
  size_t i = choiceIndex();
  button_->text = i < labels.size() ? labels[i] : eng::formatNumber(spec_->choices[i]);
}

void SettingSwitch::next() {
  if (!spec_) return;
  // The remainder wraps the last choice to the first: for renderScale, index 3 (50) gives 4 % 4 =
  // 0, automatic.
  size_t i = (choiceIndex() + 1) % spec_->choices.size();
  PlayerSettings(rt().store()).set(setting, spec_->choices[i]);
  applySettings(rt().scene(), rt().store());
  showChoice();
}

void SettingSwitch::describe(eng::Describe<SettingSwitch>& d) {
  d.field("setting", &SettingSwitch::setting)
      .field("labels", &SettingSwitch::labels)
      .op("next", &SettingSwitch::next);
}
