/*
 * Gathers the player's controls once per frame into the input fields that other code reads. The
 * pass first joins the arrow flags with the gamepad stick, then takes the look drag, the touch
 * buttons, the d-pad and the named buttons. The arrow handlers work between passes and leave only
 * flags behind, which the next pass turns into an axis. The look area object is built at the first
 * frame and must exist before a pass runs to its end.
 */
#include "game/controls/InputControl.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/field_codecs.h"
#include "engine/services.h"
#include "game/controls/ControllerGUIButton.h"
#include "kit/weapon.h"

namespace {

// One d-pad axis: the hold flags follow the direction; each press flag is true in the first
// frame of a push its way, latched until the axis leaves that direction.
struct DpadAxis {
  bool& positiveHold;
  bool& negativeHold;
  bool& positivePress;
  bool& negativePress;
  bool& positiveLatch;
  bool& negativeLatch;

  // Any non-zero value counts as a push, however small, and only an exact 0 lets go of both sides.
  // The members are references, so holds, presses and latches land in the hub's own fields and
  // last after this temporary is gone.
  void update(float v) {
    if (v > 0) {
      push(positiveHold, negativeHold, positivePress, positiveLatch, negativeLatch);
    } else if (v < 0) {
      push(negativeHold, positiveHold, negativePress, negativeLatch, positiveLatch);
    } else {
      positiveHold = negativeHold = positivePress = negativePress = false;
      positiveLatch = negativeLatch = false;
    }
  }

  // With the axis at 1 for two frames, the first finds latch false, so press is true; the second
  // finds it true, so press is false while hold stays true. press must be worked out before latch
  // is set, or it would never be true.
  static void push(bool& hold, bool& otherHold, bool& press, bool& latch, bool& otherLatch) {
    hold = true;
    otherHold = false;
    // Freeing the other side's latch lets a swing straight across, with no frame at 0, count as a
    // new push when the axis comes back.
    otherLatch = false;
    press = !latch;
    latch = true;
  }
};

}  // namespace

void InputControl::onFirstFrame() {
  // Built here because the area is in pixels and needs the screen size; the pass uses Aiming
  // without a null check.
  Aiming = std::make_unique<TouchScreenVal>(lookAreaPixels());
}

// On a 1000 by 500 screen the default ratio gives x 182, y 0, width 600 and height 450.
eng::Rect InputControl::lookAreaPixels() const {
  eng::Vec2 s = rt().screen();
  const eng::Rect& r = lookAreaRatio;
  return {r.x * s.x, r.y * s.y, r.width * s.x, r.height * s.y};
}

void InputControl::setLookArea(eng::Rect ratio) {
  lookAreaRatio = ratio;
  // Before the first frame there is no Aiming yet, so only the ratio is kept and onFirstFrame
  // builds the area from it.
  if (Aiming) Aiming->AreaTouch = lookAreaPixels();
}

void InputControl::onFrame() {
  pass();
}

void InputControl::pass() {
  eng::Input& in = rt().input();
  // Must come before the sums below, which use the axes it forms from the arrow flags.
  buttonAxes();
  moveInput = applyDeadzone({in.axis("Joystick Move X"), in.axis("Joystick Move Y")}, deadzone);
  lookInput = applyDeadzone({in.axis("Joystick Look X"), in.axis("Joystick Look Y")}, deadzone);
  if (invertLookY) lookInput.y = -lookInput.y;
  // Arrows and stick add up: the right arrow (1) with the stick at -0.5 makes 0.5. The sum has to
  // be taken before moveInput is overwritten with the joystick's direction.
  moveX = moveXButton + moveInput.x;
  moveY = moveYButton + moveInput.y;
  // On this early return the button flags, lookX and lookY keep their last values, while moveX,
  // moveY and lookInput are already new.
  if (!present(joystick, "joystick")) return;
  moveInput = joystick->outputXY;
  // Comes before firing(), which asks whether the fire finger is followed, and before
  // OnDragDirection, so the FingerID it compares is the one from before this frame's drag.
  eng::Vec2 thumb = fireFingerDrag();
  fireHold = firing();
  zoomHold = getStatusOfButton(scopeButton);
  eng::Vec2 drag = Aiming->OnDragDirection(true, in.touches(), rt().screen().y);
  // The look area's points are measured from the top, the fire finger's from the bottom.
  eng::Vec2 look{drag.x + thumb.x, thumb.y - drag.y};
  lookX = look.x;
  lookY = invertLookY ? -look.y : look.y;
  moveInput = applyDeadzone(moveInput, deadzone);
  dpads();
  mouseWheel = in.axis("Mouse Scroll Wheel");
  useHold = getStatusOfButton(reLoadButton);
  // This flag and the two select flags below copy a pressed state, so despite their names they
  // stay true for as long as it lasts, not just for its first frame.
  fireModePress = fireHold;
  selectNextPress = getStatusOfButton(nextWeaponButton);
  selectPrevPress = getStatusOfButton(previousWeaponButton);
  namedButtons();
  reloadPress = reloadAsked();
}

eng::Vec2 InputControl::fireFingerDrag() {
  auto* button = fireLooks && FireButton ? FireButton->get<ControllerGUIButton>() : nullptr;
  eng::Vec2 moved = fireFinger_.follow(button ? button->lastFingerId : -1, rt().input().touches());
  // The finger must have a real id first, so that two idle trackers are not taken for one finger.
  // A shared finger loses only its drag here; it is still followed, and so still holds fire.
  bool lookAreaHasIt = fireFinger_.finger() >= 0 && fireFinger_.finger() == Aiming->FingerID;
  return lookAreaHasIt ? eng::Vec2(0, 0) : moved;
}

// The enemy check is reached only when neither the button nor a followed finger fires and autoFire
// is on.
bool InputControl::firing() {
  if (getStatusOfButton(FireButton) || fireFinger_.following()) return true;
  return autoFire && held_.aimsAtEnemy(object().scene());
}

// A touch on the counter counts only in the frame it begins, so holding it does not ask again and
// a finger sliding onto it does not ask at all.
bool InputControl::reloadAsked() const {
  const eng::Input& in = rt().input();
  if (in.buttonDown("Reload")) return true;
  if (!reloadCounter || !reloadCounter->running()) return false;
  for (const eng::Touch& touch : in.touches())
    if (touch.phase == eng::TouchPhase::Began && reloadCounter->receivesTouch(touch.position))
      return true;
  return false;
}

void InputControl::buttonAxes() {
  moveXButton = leftHold == rightHold ? 0.f : (rightHold ? 1.f : -1.f);
  // Opposite arrows cancel out. fwdOn does not clear backHold, so backDown followed by fwdOn gives
  // 0, and a fwdOff after that gives -1.
  moveYButton = forwardHold == backHold ? 0.f : (forwardHold ? 1.f : -1.f);
}

// With a dead zone of 0.2, (0.6, 0) has length 0.6 and becomes (0.4 / 0.8, 0) = (0.5, 0). The test
// for length 0 avoids dividing by zero when the dead zone is 0 too; deadzone itself must stay
// below 1.
eng::Vec2 InputControl::applyDeadzone(eng::Vec2 v, float deadzone) {
  float length = glm::length(v);
  if (length < deadzone || length == 0) return {0, 0};
  return v / length * ((length - deadzone) / (1 - deadzone));
}

void InputControl::dpads() {
  eng::Input& in = rt().input();
  // The braces fill the references in declaration order: holds, presses, latches, with the
  // positive side (right, up) first in each pair. All are bools, so a swapped pair still compiles
  // but crosses the directions.
  DpadAxis{xboxDpadRightHold, xboxDpadLeftHold, xboxDpadRightPress,
           xboxDpadLeftPress, xbdpRstate,       xbdpLstate}
      .update(in.axis("Xbox Dpad X"));
  DpadAxis{xboxDpadUpHold,    xboxDpadDownHold, xboxDpadUpPress,
           xboxDpadDownPress, xbdpUstate,       xbdpDstate}
      .update(in.axis("Xbox Dpad Y"));
}

void InputControl::namedButtons() {
  eng::Input& in = rt().input();
  jumpHold = in.button("Jump");
  jumpPress = in.buttonDown("Jump");
  crouchHold = in.button("Crouch");
  proneHold = in.button("Prone");
  sprintHold = in.button("Sprint");
  leanLeftHold = in.button("Lean Left");
  leanRightHold = in.button("Lean Right");
  holsterPress = in.buttonDown("Holster Weapon");
  dropPress = in.buttonDown("Drop Weapon");
  bulletTimePress = in.buttonDown("Bullet Time");
  moveHold = in.button("Move Object");
  movePress = in.buttonDown("Move Object");
  throwHold = in.button("Throw Object");
  helpPress = in.buttonDown("Help");
  pausePress = in.buttonDown("Pause");
  restartHold = in.button("Restart");
  exitHold = in.button("Exit");
  bool* select[] = {&selectWeap1Press, &selectWeap2Press, &selectWeap3Press, &selectWeap4Press,
                    &selectWeap5Press, &selectWeap6Press, &selectWeap7Press, &selectWeap8Press,
                    &selectWeap9Press, &selectWeap0Press};
  // The remainder wraps the last index: i = 0 reads "Select Weapon 1" and i = 9 reads "Select
  // Weapon 0", which is why slot 0 stands last in the table.
  for (int i = 0; i < 10; ++i)
    *select[i] = in.buttonDown("Select Weapon " + std::to_string((i + 1) % 10));
}

bool InputControl::getStatusOfButton(const eng::ObjectRef& placement) const {
  if (!placement) return false;
  if (auto* button = placement->get<ControllerGUIButton>()) return button->isOverImage;
  // A null placement is a permitted choice and stays silent; an object without the component is
  // logged on each call, so every frame when the pass asks.
  rt().log().error(placement->path() + " is read as a touch button but carries none");
  return false;
}

// The later of left and right wins: each clears the other, so the axis swings over without passing
// through 0.
void InputControl::leftOn() {
  leftHold = true;
  rt().log().write("Truehere");
  rightHold = false;
}

void InputControl::RightOn() {
  leftHold = false;
  rightHold = true;
  rt().log().write("FalseHere");
}

void InputControl::backDown() {
  forwardHold = false;
  backHold = true;
}

// Presses nothing: it lets go of all four arrows, so a caller whose other arrows are still down
// must press them again.
void InputControl::backOn() {
  leftHold = rightHold = forwardHold = backHold = false;
}

// The strings are the names that scenes and message senders use, so they must stay as they are
// when a member is renamed. P and H show which base contract a field belongs to.
void InputControl::describe(eng::Describe<InputControl>& d) {
  using P = kit::PlayerInput;
  using H = HubInput;
  d.field("reLoadButton", &InputControl::reLoadButton)
      .field("nextWeaponButton", &InputControl::nextWeaponButton)
      .field("FireButton", &InputControl::FireButton)
      .field("scopeButton", &InputControl::scopeButton)
      .field("previousWeaponButton", &InputControl::previousWeaponButton)
      .field("joystick", &InputControl::joystick)
      .field("reloadCounter", &InputControl::reloadCounter)
      .field("lookAreaRatio", &InputControl::lookAreaRatio)
      .field("invertLookY", &InputControl::invertLookY)
      .field("fireLooks", &InputControl::fireLooks)
      .field("autoFire", &InputControl::autoFire)
      .field("fireHold", &P::fireHold)
      .field("reloadPress", &P::reloadPress)
      .field("fireModePress", &H::fireModePress)
      .field("jumpHold", &H::jumpHold)
      .field("jumpPress", &P::jumpPress)
      .field("crouchHold", &P::crouchHold)
      .field("proneHold", &P::proneHold)
      .field("sprintHold", &P::sprintHold)
      .field("zoomHold", &P::zoomHold)
      .field("leanLeftHold", &P::leanLeftHold)
      .field("leanRightHold", &P::leanRightHold)
      .field("useHold", &P::useHold)
      .field("holsterPress", &H::holsterPress)
      .field("dropPress", &H::dropPress)
      .field("bulletTimePress", &P::bulletTimePress)
      .field("moveHold", &H::moveHold)
      .field("movePress", &H::movePress)
      .field("throwHold", &H::throwHold)
      .field("helpPress", &H::helpPress)
      .field("pausePress", &H::pausePress)
      .field("restartHold", &H::restartHold)
      .field("exitHold", &H::exitHold)
      .field("selectNextPress", &P::selectNextPress)
      .field("selectPrevPress", &P::selectPrevPress)
      .field("selectWeap1Press", &P::selectWeap1Press)
      .field("selectWeap2Press", &P::selectWeap2Press)
      .field("selectWeap3Press", &P::selectWeap3Press)
      .field("selectWeap4Press", &P::selectWeap4Press)
      .field("selectWeap5Press", &P::selectWeap5Press)
      .field("selectWeap6Press", &P::selectWeap6Press)
      .field("selectWeap7Press", &P::selectWeap7Press)
      .field("selectWeap8Press", &P::selectWeap8Press)
      .field("selectWeap9Press", &P::selectWeap9Press)
      .field("selectWeap0Press", &P::selectWeap0Press)
      .field("mouseWheel", &P::mouseWheel)
      .field("leftHold", &H::leftHold)
      .field("rightHold", &H::rightHold)
      .field("forwardHold", &H::forwardHold)
      .field("backHold", &H::backHold)
      .field("moveXButton", &H::moveXButton)
      .field("moveYButton", &H::moveYButton)
      .field("deadzone", &H::deadzone)
      .field("moveInput", &H::moveInput)
      .field("lookInput", &H::lookInput)
      .field("moveX", &P::moveX)
      .field("moveY", &P::moveY)
      .field("lookX", &H::lookX)
      .field("lookY", &H::lookY)
      .field("xboxDpadLeftHold", &H::xboxDpadLeftHold)
      .field("xboxDpadRightHold", &H::xboxDpadRightHold)
      .field("xboxDpadUpHold", &H::xboxDpadUpHold)
      .field("xboxDpadDownHold", &H::xboxDpadDownHold)
      .field("xboxDpadLeftPress", &P::xboxDpadLeftPress)
      .field("xboxDpadRightPress", &P::xboxDpadRightPress)
      .field("xboxDpadUpPress", &H::xboxDpadUpPress)
      .field("xboxDpadDownPress", &H::xboxDpadDownPress)
      .field("xbdpLstate", &H::xbdpLstate)
      .field("xbdpRstate", &H::xbdpRstate)
      .field("xbdpUstate", &H::xbdpUstate)
      .field("xbdpDstate", &H::xbdpDstate)
      .op("fireOn", &InputControl::fireOn)
      .op("fireOff", &InputControl::fireOff)
      .op("zoomOn", &InputControl::zoomOn)
      .op("zoomOff", &InputControl::zoomOff)
      .op("jumpedon", &InputControl::jumpedon)
      .op("jumpedof", &InputControl::jumpedof)
      .op("leftOn", &InputControl::leftOn)
      .op("leftOff", &InputControl::leftOff)
      .op("RightOn", &InputControl::RightOn)
      .op("RightOff", &InputControl::RightOff)
      .op("fwdOn", &InputControl::fwdOn)
      .op("fwdOff", &InputControl::fwdOff)
      .op("backDown", &InputControl::backDown)
      .op("backOn", &InputControl::backOn);
}
