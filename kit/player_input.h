// What the kit reads of the player's intentions, and nothing else: the kit never looks at the
// screen or the engine's input itself. The game's input hub fills these fields once per
// frame (and from touch handlers); the movement body, weapons, sights and player read them.
//
// The names and meanings are a fixed contract between the hub and the kit:
//   *Hold    the control is down in this frame
//   *Press   it went down in this frame (true for exactly one frame per press), except
//            selectNextPress / selectPrevPress, which stay true while their button is held
//   moveX    strafe, + is right;  moveY  forward, + is forward (-1 .. 1)
//   lookX/Y  look drag in pixels this frame
#pragma once

#include "engine/core/math.h"

namespace kit {

struct PlayerInput {
  bool fireHold = false;
  bool reloadPress = false;
  bool fireModePress = false;
  bool jumpHold = false;
  bool jumpPress = false;
  bool crouchHold = false;
  bool proneHold = false;
  bool sprintHold = false;
  bool zoomHold = false;
  bool leanLeftHold = false;
  bool leanRightHold = false;
  bool useHold = false;
  bool holsterPress = false;
  bool dropPress = false;
  bool bulletTimePress = false;
  bool moveHold = false;
  bool movePress = false;
  bool throwHold = false;
  bool helpPress = false;
  bool pausePress = false;
  bool restartHold = false;
  bool exitHold = false;
  bool selectNextPress = false;
  bool selectPrevPress = false;
  bool selectWeap1Press = false;
  bool selectWeap2Press = false;
  bool selectWeap3Press = false;
  bool selectWeap4Press = false;
  bool selectWeap5Press = false;
  bool selectWeap6Press = false;
  bool selectWeap7Press = false;
  bool selectWeap8Press = false;
  bool selectWeap9Press = false;
  bool selectWeap0Press = false;
  float mouseWheel = 0;
  bool leftHold = false;
  bool rightHold = false;
  bool forwardHold = false;
  bool backHold = false;
  float moveXButton = 0;
  float moveYButton = 0;
  float deadzone = 0.25f;
  eng::Vec2 moveInput{0, 0};
  eng::Vec2 lookInput{0, 0};
  float moveX = 0;
  float moveY = 0;
  float lookX = 0;
  float lookY = 0;
  bool xboxDpadLeftHold = false;
  bool xboxDpadRightHold = false;
  bool xboxDpadUpHold = false;
  bool xboxDpadDownHold = false;
  bool xboxDpadLeftPress = false;
  bool xboxDpadRightPress = false;
  bool xboxDpadUpPress = false;
  bool xboxDpadDownPress = false;
  bool xbdpLstate = false;
  bool xbdpRstate = false;
  bool xbdpUstate = false;
  bool xbdpDstate = false;
};

}  // namespace kit
