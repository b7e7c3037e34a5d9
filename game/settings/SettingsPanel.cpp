#include "game/settings/SettingsPanel.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/settings/ControlsEditor.h"

void SettingsPanel::onEnable() {
  showSoundRow();
  if (editButton)
    editButton->setActive(rt().scene().findComponent<ControlsEditor>(true) != nullptr);
}

void SettingsPanel::editControls() {
  auto* editor = rt().scene().findComponent<ControlsEditor>(true);
  if (!editor) {
    rt().log().error("the scene has no layout editor");
    return;
  }
  eng::SceneObject* panel = object().parent() ? object().parent() : &object();
  editor->open(*panel);
}

void SettingsPanel::onDisable() {
  // Still shown itself: its parent was hidden, or it is leaving the scene.
  if (object().activeSelf() && !object().removalPending()) object().setActive(false);
}

// Drawing and touches follow scene order, so the last child of a parent is on top.
void SettingsPanel::open() {
  if (eng::SceneObject* parent = object().parent()) {
    object().setParent(nullptr);
    object().setParent(parent);
  }
  object().setActive(true);
}

void SettingsPanel::close() {
  object().setActive(false);
  if (returnTo) returnTo->setActive(true);
}

void SettingsPanel::useToggle(const std::string& operation) {
  if (!present(soundToggle, "soundToggle")) return;
  if (soundToggle->callOperation(operation) == 0)
    rt().log().error(soundToggle->path() + " carries no sound toggle");
  showSoundRow();
}

// "audio1" holds the choice as the toggle wrote it: "off" is off, anything else on.
void SettingsPanel::showSoundRow() {
  bool on = rt().store().getString("audio1") != "off";
  if (present(soundOnButton, "soundOnButton")) soundOnButton->setActive(on);
  if (present(soundOffButton, "soundOffButton")) soundOffButton->setActive(!on);
}

void SettingsPanel::describe(eng::Describe<SettingsPanel>& d) {
  d.field("soundToggle", &SettingsPanel::soundToggle)
      .field("soundOnButton", &SettingsPanel::soundOnButton)
      .field("soundOffButton", &SettingsPanel::soundOffButton)
      .field("returnTo", &SettingsPanel::returnTo)
      .field("editButton", &SettingsPanel::editButton)
      .op("open", &SettingsPanel::open)
      .op("close", &SettingsPanel::close)
      .op("muteSound", &SettingsPanel::muteSound)
      .op("playSound", &SettingsPanel::playSound)
      .op("editControls", &SettingsPanel::editControls);
}
