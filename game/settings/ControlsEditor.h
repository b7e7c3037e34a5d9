// The layout editor for the on-screen controls: opened from the settings panel in a map, it
// puts the panels away and shows the map's controls and HUD as they play, over a cover that
// keeps every touch from them; a finger (or the mouse) drags each placeable control
// (ControlsLayout::editable) where the thumbs want it, SMALLER and LARGER size the one touched
// last, RESET puts every control back where the scene has it, DONE goes back to the panel.
//
// Contracts:
// - A move or size that would leave the control in conflict (ControlsLayout::conflictOf: off
//   the safe area, on or too close to another control) is refused: the control stays where it
//   last could be, and the reason line says why until the next change that is taken.
// - Each placement taken is stored when its finger lifts (or at once for a resize or reset),
//   per control, in reference pixels (ControlPlacement), so it holds on every screen shape.
// - A drag moves the control by the finger's motion in reference pixels, the other way across
//   when the controls are mirrored for the left hand, so the control follows the finger.
// - While open the map stays paused and its joystick does not follow fingers; closing puts the
//   controls, the HUD and the panel back as they were.
// - Whatever draws after the editor in scene order (so over it, taking its touches: a map's
//   objectives panel still up) stops drawing while it is open and draws again at DONE. Only its
//   drawing components are disabled, never its object, so it stays shown to whatever watches it
//   (PanelHold keeps holding) and nothing of it starts over.
//
// Scene keys: layout (the ControlsLayout; null: the one above the editor), reason (a UiText).
// Operations: smaller, larger, reset, done.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/widgets.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/settings/ControlPlacement.h"

class ControlsLayout;
class JoystickCircle;

class ControlsEditor : public eng::Component {
 public:
  static constexpr float kSizeStep = 0.125f;

  eng::Ref<ControlsLayout> layout;
  eng::Ref<eng::UiText> reason;

  void onFrame() override;

  // Shows the editor in place of `panel` (shown again by done).
  void open(eng::SceneObject& panel);
  void smaller() { resize(-kSizeStep); }
  void larger() { resize(kSizeStep); }
  void reset();
  void done();

  // The control touched last, if any, and the reason line's text.
  std::optional<size_t> selected() const { return selected_; }
  const std::string& shownReason() const { return reason_; }

  static void describe(eng::Describe<ControlsEditor>& d);

 private:
  void follow(const eng::Touch& touch);
  void resize(float by);
  // Lays control i out at `candidate` and keeps it, or refuses it naming why; true if kept.
  bool tryPlacing(size_t i, const ControlPlacement& candidate);
  void store(size_t i);
  void say(const std::string& text);
  bool onEditorButton(eng::Vec2 touch) const;
  void showControls(bool on);
  // Disables every running drawing component after the editor and outside it in scene order;
  // uncover() enables them again.
  void coverWhatDrawsOver();
  void uncover();

  std::optional<size_t> selected_;
  std::optional<int> finger_;
  eng::Vec2 grabbedAt_{0, 0};
  ControlPlacement grabbedFrom_;
  std::string reason_;
  eng::SceneObject* panel_ = nullptr;
  std::vector<eng::Ref<eng::Component>> covered_;
  bool controlsWereShown_ = false, hudWasShown_ = false;
};
