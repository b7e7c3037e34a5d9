// The settings panel's own work: closing it, and its sound row. Each setting's control does the
// rest (SettingSlider, SettingSwitch).
//
// The sound row is the game's sound toggle, not a setting of its own: its two buttons call the
// toggle's operations (audiolistenerMUTe, audiolistenerON) on soundToggle, so the choice is the
// toggle's "audio1" and the engine's global audio pause. Where the scene has a toggle of its own
// (the main menu) soundToggle names it, so the scene's buttons follow; elsewhere it names the
// panel's own. The row shows the stored choice each time the panel is shown.
//
// Contracts:
// - `open` shows the panel raised over everything else its parent holds: a scene may add its
//   own controls to the parent after the panel (a map's Restart on its pause panel), and the
//   panel must be drawn, and take the touches, above them.
// - `close` hides the panel and shows returnTo (when set).
// - A panel put away with its parent (a pause panel left by resume) is closed with it, so the
//   parent opens without it the next time.
//
// - `editControls` opens the scene's layout editor (ControlsEditor) in place of the panel's
//   parent (the pause panel) and comes back to it; editButton, the control that calls it, is
//   shown only where the scene has an editor (a map, not the main menu).
//
// Scene keys: soundToggle (object with a sounds or SoundMute), soundOnButton, soundOffButton
// (the row's buttons, shown while the sound is on, off), returnTo (may be null), editButton
// (may be null).
// Operations: open, close, muteSound, playSound, editControls.
#pragma once

#include <string>

#include "engine/scene/component.h"

class SettingsPanel : public eng::Component {
 public:
  eng::ObjectRef soundToggle;
  eng::ObjectRef soundOnButton;
  eng::ObjectRef soundOffButton;
  eng::ObjectRef returnTo;
  eng::ObjectRef editButton;

  void onEnable() override;
  void onDisable() override;

  void open();
  void close();
  void muteSound() { useToggle("audiolistenerMUTe"); }
  void playSound() { useToggle("audiolistenerON"); }
  void editControls();

  static void describe(eng::Describe<SettingsPanel>& d);

 private:
  void useToggle(const std::string& operation);
  void showSoundRow();
};
