// An on-screen touch button drawn as one screen-space image on its own object. It follows one
// finger from a touch that begins on the image to its release, shows the over texture while
// pressed, keeps the pressed flag isOverImage, and at each stage sends a message named by the
// scene to the receiver's object.
//
// Contracts:
// - The scan runs in every GUI pass, so several times a frame: the "continue" message goes out
//   once per pass while the finger stays on the button, already in the later passes of the
//   frame of the press.
// - Only a touch that begins on the image presses it; sliding off releases it, sliding back on
//   does not press it again, and a second finger on a pressed button is ignored.
// - isOverImage follows the texture: set on a press only when there is an over texture, cleared
//   on a reset only when there is a normal texture.
// - With fingers down but none holding it, the button resets on every scan; with none down, once.
//
// Scene keys: scriptControllerGUI (the receiver), functionTouchDown,
// functionTouchedDownAndContinue, functionTouchUpInside, functionTouchUpOutside, imageOver.
// The button's own object carries the ScreenImage it tests touches against.
#pragma once

#include <string>

#include "engine/gui/screen_image.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

class ControllerGUIButton : public eng::Component {
 public:
  eng::Ref<eng::Component> scriptControllerGUI;
  std::string functionTouchDown;
  std::string functionTouchedDownAndContinue;
  std::string functionTouchUpInside;
  std::string functionTouchUpOutside;
  std::string imageNormal;
  std::string imageOver;
  bool isOverImage = false;
  int lastFingerId = -1;
  eng::Ref<eng::ScreenImage> guiTextureCurrent;
  eng::Touch touch;
  eng::Vec2 touchPositionFinger{0, 0};
  bool isHitOnGui = false;
  bool hasTouchOnGui = false;
  bool isResetPreviously = true;

  void onFirstFrame() override;
  void onGui() override;

  virtual void Reset();
  virtual void TouchControl();

  static void describe(eng::Describe<ControllerGUIButton>& d);

 private:
  // The first rule of the table that matches this touch.
  void applyRules();
  void press();
  void release(const std::string& message);
  void putTexture(const std::string& texture, bool over);
  void sendMessage(const std::string& message);
};
