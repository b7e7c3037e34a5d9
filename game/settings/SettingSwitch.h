// A UI button that steps one player setting through its choices: each tap takes the next one
// (after the last, the first), stores it and applies the settings at once. The button's text is
// the label of the stored choice, put up each time the button is shown and after each tap.
//
// Contracts:
// - labels[i] names the setting's i-th choice, in PlayerSettings' order; a choice without a
//   label shows its number.
// - A name that is no choice setting, or no button on the object, is logged at creation and
//   the component does nothing.
//
// Scene keys: setting (a choice setting of PlayerSettings), labels. Operation: next.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/settings/PlayerSettings.h"

class SettingSwitch : public eng::Component {
 public:
  std::string setting;
  std::vector<std::string> labels;

  void onCreate() override;
  void onEnable() override { showChoice(); }
  void next();

  static void describe(eng::Describe<SettingSwitch>& d);

 private:
  // The stored choice's place in the setting's list.
  size_t choiceIndex() const;
  void showChoice();

  eng::UiButton* button_ = nullptr;
  const Setting* spec_ = nullptr;
};
