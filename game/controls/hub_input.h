// What the input hub keeps beside the kit's contract (kit/player_input.h): the state of its
// own pass and what the game's components read of it, which the kit never does. Named as the
// scenes and play scripts print them.
//
//   lookX, lookY          the look drag in pixels this frame (SmoothMouseLook)
//   lookInput             the game controller's look stick after the dead zone
//   moveInput             the virtual joystick's direction (JoystickArrows)
//   leftHold ... backHold the arrow handlers' state; moveXButton, moveYButton what they make
//   deadzone              the sticks' radial dead zone
//   xboxDpad*Hold, xboxDpadUpPress, xboxDpadDownPress   the d-pad's other flags, and
//   xbdp*state            the latch that makes each push one press
//   the rest              named buttons the hub reads and no one else acts on yet
#pragma once

#include "engine/core/math.h"

struct HubInput {
  float lookX = 0;
  float lookY = 0;
  eng::Vec2 lookInput{0, 0};
  eng::Vec2 moveInput{0, 0};
  bool leftHold = false;
  bool rightHold = false;
  bool forwardHold = false;
  bool backHold = false;
  float moveXButton = 0;
  float moveYButton = 0;
  float deadzone = 0.25f;
  bool xboxDpadLeftHold = false;
  bool xboxDpadRightHold = false;
  bool xboxDpadUpHold = false;
  bool xboxDpadDownHold = false;
  bool xboxDpadUpPress = false;
  bool xboxDpadDownPress = false;
  bool xbdpLstate = false;
  bool xbdpRstate = false;
  bool xbdpUstate = false;
  bool xbdpDstate = false;
  bool fireModePress = false;
  bool jumpHold = false;
  bool holsterPress = false;
  bool dropPress = false;
  bool moveHold = false;
  bool movePress = false;
  bool throwHold = false;
  bool helpPress = false;
  bool pausePress = false;
  bool restartHold = false;
  bool exitHold = false;
};
