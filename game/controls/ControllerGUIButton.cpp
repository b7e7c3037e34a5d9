/*
 * Turns the touches into press, hold and release messages for one screen image. Each GUI pass
 * walks the touches, copies each into member fields and lets applyRules pick at most one reaction
 * to it. Pressing and releasing change lastFingerId, by which the next touch and the next pass are
 * judged. A pass in which no finger holds the button ends in Reset, unless a reset has already
 * been done.
 */
#include "game/controls/ControllerGUIButton.h"

#include "engine/input/input.h"
#include "engine/scene/field_codecs.h"
#include "engine/services.h"

void ControllerGUIButton::onFirstFrame() {
  guiTextureCurrent = object().get<eng::ScreenImage>();
  if (!guiTextureCurrent) {
    reportError("a touch button needs a ScreenImage on its object");
    setEnabled(false);
    return;
  }
  // Whatever the scene put in imageNormal is replaced here by the texture the image starts with.
  imageNormal = guiTextureCurrent->texture;
}

void ControllerGUIButton::onGui() {
  TouchControl();
}

void ControllerGUIButton::Reset() {
  lastFingerId = -1;
  if (!imageNormal.empty()) putTexture(imageNormal, false);
}

void ControllerGUIButton::TouchControl() {
  const std::vector<eng::Touch>& touches = rt().input().touches();
  if (!touches.empty()) {
    hasTouchOnGui = false;
    isResetPreviously = false;
    for (const eng::Touch& t : touches) {
      touch = t;
      touchPositionFinger = t.position;
      isHitOnGui = guiTextureCurrent->hitTest(touchPositionFinger);
      applyRules();
    }
    // A held button must leave here, since the Reset below would drop the finger that holds it.
    if (hasTouchOnGui) return;
  }
  if (isResetPreviously) return;
  Reset();
  isResetPreviously = true;
}

void ControllerGUIButton::applyRules() {
  bool lifted = touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
  bool mine = touch.fingerId == lastFingerId;
  // Rule order matters: a touch still in its Began phase on the next pass has become mine, fails
  // the -1 test here and falls to the continue rule.
  if (isHitOnGui && touch.phase == eng::TouchPhase::Began && lastFingerId == -1) {
    press();
  } else if (isHitOnGui && !lifted && mine) {
    hasTouchOnGui = true;
    sendMessage(functionTouchedDownAndContinue);
  } else if (mine && lifted) {
    release(isHitOnGui ? functionTouchUpInside : functionTouchUpOutside);
  } else if (mine && touch.phase != eng::TouchPhase::Began) {
    release(functionTouchUpOutside);  // slid off the image
  }
}

void ControllerGUIButton::press() {
  lastFingerId = touch.fingerId;
  hasTouchOnGui = true;
  sendMessage(functionTouchDown);
  if (!imageOver.empty()) putTexture(imageOver, true);
}

void ControllerGUIButton::release(const std::string& message) {
  // Resetting first means the button has already let go of the finger when the message goes out.
  Reset();
  isResetPreviously = true;
  sendMessage(message);
}

void ControllerGUIButton::putTexture(const std::string& texture, bool over) {
  guiTextureCurrent->texture = texture;
  isOverImage = over;
}

void ControllerGUIButton::sendMessage(const std::string& message) {
  // The empty name is tested first, so a button with no messages needs no receiver.
  if (message.empty() || !present(scriptControllerGUI, "scriptControllerGUI")) return;
  scriptControllerGUI->object().send(message);
}

void ControllerGUIButton::describe(eng::Describe<ControllerGUIButton>& d) {
  d.field("scriptControllerGUI", &ControllerGUIButton::scriptControllerGUI)
      .field("functionTouchDown", &ControllerGUIButton::functionTouchDown)
      .field("functionTouchedDownAndContinue", &ControllerGUIButton::functionTouchedDownAndContinue)
      .field("functionTouchUpInside", &ControllerGUIButton::functionTouchUpInside)
      .field("functionTouchUpOutside", &ControllerGUIButton::functionTouchUpOutside)
      .field("imageNormal", &ControllerGUIButton::imageNormal)
      .field("imageOver", &ControllerGUIButton::imageOver)
      .field("isOverImage", &ControllerGUIButton::isOverImage)
      .field("lastFingerId", &ControllerGUIButton::lastFingerId);
}
