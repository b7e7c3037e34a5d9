/*
 * Compares the joystick's pull with the arrows held so far and calls the hub's handlers for the
 * differences. The held set is kept here, not read back from the hub.
 */
#include "game/controls/JoystickArrows.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

void JoystickArrows::onFirstFrame() {
  if (!hub) hub = rt().scene().findComponent<InputControl>(true);
}

void JoystickArrows::onFrame() {
  if (!present(joystick, "joystick") || !present(hub, "hub")) return;
  // The direction alone has full length even for a slight pull, so the force must scale it. A full
  // diagonal gives about 0.71 on both axes, past the default 0.5.
  eng::Vec2 pull = joystick->outputXY * joystick->outputForce;
  apply({wanted(-pull.x, held_.left), wanted(pull.x, held_.right), wanted(pull.y, held_.forward),
         wanted(-pull.y, held_.back)});
}

void JoystickArrows::onDisable() {
  if (hub) apply({});
}

// Releases before presses, so a flick from one side to the other ends with the new side down.
void JoystickArrows::apply(Arrows want) {
  InputControl& h = *hub;
  if (held_.left && !want.left) h.leftOff();
  if (held_.right && !want.right) h.RightOff();
  if (held_.forward && !want.forward) h.fwdOff();
  // Remembered because held_ still shows the other arrows as down after backOn has cleared them in
  // the hub.
  bool backReleased = held_.back && !want.back;
  if (backReleased) h.backOn();
  if (want.left && (!held_.left || backReleased)) h.leftOn();
  if (want.right && (!held_.right || backReleased)) h.RightOn();
  if (want.forward && (!held_.forward || backReleased)) h.fwdOn();
  if (want.back && !held_.back) h.backDown();
  held_ = want;
}

void JoystickArrows::describe(eng::Describe<JoystickArrows>& d) {
  d.field("joystick", &JoystickArrows::joystick)
      .field("hub", &JoystickArrows::hub)
      .field("pressAt", &JoystickArrows::pressAt)
      .field("releaseAt", &JoystickArrows::releaseAt);
}
