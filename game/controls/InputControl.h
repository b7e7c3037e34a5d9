// The input hub on the player object: the one place where the player's intentions become the
// numbers and flags the kit reads (the contract in kit/player_input.h) and those the game's own
// controls read (game/controls/hub_input.h).
//
// Each frame its pass fills them from the named axes and buttons, the pressed state of five
// touch buttons, the virtual joystick and the look drag area; the touch handlers (fireOn,
// leftOn, ...) that on-screen controls call by name set flags between passes.
//
// Contracts:
// - moveX and moveY come from the arrow handlers and the gamepad stick only: the joystick's
//   direction is copied into moveInput after they are formed and is read by nothing else
//   (JoystickArrows turns it into arrow handler calls).
// - fireHold, zoomHold and jumpPress are overwritten by every pass, so a handler's value
//   reaches only the readers that run before the next pass.
// - leftHold, rightHold, forwardHold and backHold change only through the handlers.
// - The pass runs at time scale 0 as well.
// - The joystick reference must be set: without it the pass stops before the buttons.
// - With fireLooks (the scene's choice), the finger that pressed the fire button also drags
//   the view, as a finger in the look area does, and holds fireHold until it lifts, wherever
//   it slides: one thumb fires and aims. A finger the look area already follows is not
//   counted twice.
// - With autoFire (a player's setting), fireHold is also set while the weapon in hand aims at
//   an enemy (kit::Weapon::aimsAtEnemy).
// - reloadPress is true in the frame the named button "Reload" goes down (the R key, a game
//   controller's X) or a touch begins on reloadCounter (the ammunition counter), where nothing
//   drawn over it takes the touch; the weapon then reloads a part-used magazine.
// - The look area is lookAreaRatio of the screen as it is at the first frame (or when
//   setLookArea moves it); invertLookY turns both vertical looks, the drag's lookY and the
//   stick's lookInput.y, the other way. The defaults are the middle of the screen, upright.
//
// Scene keys: reLoadButton, nextWeaponButton, FireButton, scopeButton, previousWeaponButton
// (objects carrying a ControllerGUIButton, or null), joystick, reloadCounter (a widget, or
// null), fireLooks, autoFire, deadzone, lookAreaRatio
// ([x, y, width, height] as fractions of the screen, origin bottom-left), invertLookY; every
// contract field prints by its name. Operations: the touch handlers listed below.
#pragma once

#include <memory>

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"
#include "game/controls/JoystickCircle.h"
#include "game/controls/TouchScreenVal.h"
#include "game/controls/finger_follow.h"
#include "game/controls/hub_input.h"
#include "game/hud/held_weapon.h"
#include "kit/player_input.h"
#include "kit/player_input_source.h"

class InputControl : public eng::Component,
                     public kit::PlayerInput,
                     public HubInput,
                     public kit::PlayerInputSource {
 public:
  eng::ObjectRef reLoadButton;
  eng::ObjectRef nextWeaponButton;
  eng::ObjectRef FireButton;
  eng::ObjectRef scopeButton;
  eng::ObjectRef previousWeaponButton;
  eng::Ref<JoystickCircle> joystick;
  eng::Ref<eng::Widget> reloadCounter;
  std::unique_ptr<TouchScreenVal> Aiming;
  eng::Rect lookAreaRatio{0.182f, 0, 0.6f, 0.9f};
  bool invertLookY = false;
  bool fireLooks = false;
  bool autoFire = false;

  const kit::PlayerInput& playerInput() const override { return *this; }

  void onFirstFrame() override;
  void onFrame() override;

  void fireOn() { fireHold = true; }
  void fireOff() { fireHold = false; }
  void zoomOn() { zoomHold = true; }
  void zoomOff() { zoomHold = false; }
  void jumpedon() { jumpPress = true; }
  void jumpedof() { jumpPress = false; }
  void leftOn();
  void leftOff() { leftHold = false; }
  void RightOn();
  void RightOff() { rightHold = false; }
  void fwdOn() { forwardHold = true; }
  void fwdOff() { forwardHold = false; }
  void backDown();
  void backOn();

  // Moves the look area, also while a finger drags in it (the drag goes on).
  void setLookArea(eng::Rect ratio);

  // Whether the touch button on `placement`'s object is pressed; false for an empty one.
  bool getStatusOfButton(const eng::ObjectRef& placement) const;

  // The radial dead zone: below `deadzone` nothing, beyond it rescaled so that full tilt
  // stays 1.
  static eng::Vec2 applyDeadzone(eng::Vec2 v, float deadzone);

  static void describe(eng::Describe<InputControl>& d);

 private:
  void pass();
  eng::Rect lookAreaPixels() const;
  void buttonAxes();
  void dpads();
  void namedButtons();
  bool reloadAsked() const;
  // The fire button's finger's drag this frame (touch coordinates), when it looks.
  eng::Vec2 fireFingerDrag();
  bool firing();

  FingerFollow fireFinger_;
  HeldWeapon held_;
};
