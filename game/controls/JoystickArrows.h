// Makes the thumb joystick walk the player: the hub forms moveX and moveY from its arrow
// handlers, not from the joystick, so this turns the joystick's pull (direction times force)
// into those handler calls, as four arrow buttons held under the thumb would.
//
// Contracts:
// - An arrow goes down when the pull along it passes pressAt and comes up when it falls back
//   under releaseAt (releaseAt < pressAt), so a thumb resting near a threshold does not
//   chatter. A full-force diagonal holds two arrows.
// - Handlers are called only on changes. Releasing back (the hub's backOn) releases every
//   arrow in the hub, so the arrows still held here are pressed again at once.
// - When hidden or disabled (the controls panel put away), every held arrow is released.
// - Runs in onFrame; the hub sees the change in its next pass.
//
// Scene keys: joystick (JoystickCircle), hub (InputControl; null: the scene's first one, hidden
// or not), pressAt, releaseAt.
#pragma once

#include "engine/scene/component.h"
#include "game/controls/InputControl.h"
#include "game/controls/JoystickCircle.h"

class JoystickArrows : public eng::Component {
 public:
  eng::Ref<JoystickCircle> joystick;
  eng::Ref<InputControl> hub;
  float pressAt = 0.5f;
  float releaseAt = 0.3f;

  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  static void describe(eng::Describe<JoystickArrows>& d);

 private:
  struct Arrows {
    bool left = false, right = false, forward = false, back = false;
  };
  // Whether an arrow is wanted at this pull along it, given whether it is down now.
  bool wanted(float pull, bool down) const { return pull > (down ? releaseAt : pressAt); }
  void apply(Arrows want);

  Arrows held_;
};
