// What the kit reads of the player's intentions, and nothing else: the kit never looks at the
// screen or the engine's input itself. The game's input hub fills these fields once per
// frame (and from touch handlers); the movement body, weapons, sights and player read them.
//
// The names and meanings are a fixed contract between the hub and the kit:
//   *Hold       the control is down in this frame
//   *Press      it went down in this frame (true for exactly one frame per press), except
//               selectNextPress / selectPrevPress, which stay true while their button is held
//   moveX       strafe, + is right;  moveY  forward, + is forward (-1 .. 1)
//   mouseWheel  the wheel's turn this frame
//   xboxDpadLeftPress / xboxDpadRightPress   the game controller's d-pad pushed that way
//
// What the hub keeps beyond this for the game's own readers (the look, the arrows, the d-pad's
// other directions) is the hub's own (game/controls/hub_input.h).
#pragma once

namespace kit {

struct PlayerInput {
  bool fireHold = false;
  bool reloadPress = false;
  bool jumpPress = false;
  bool crouchHold = false;
  bool proneHold = false;
  bool sprintHold = false;
  bool zoomHold = false;
  bool leanLeftHold = false;
  bool leanRightHold = false;
  bool useHold = false;
  bool bulletTimePress = false;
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
  float moveX = 0;
  float moveY = 0;
  bool xboxDpadLeftPress = false;
  bool xboxDpadRightPress = false;
};

}  // namespace kit
