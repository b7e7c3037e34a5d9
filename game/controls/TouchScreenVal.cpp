/*
 * Scans the frame's touches, using FingerID to remember the tracked finger between calls; the
 * frame that captures a finger sets both points alike and yields no movement.
 */
#include "game/controls/TouchScreenVal.h"

eng::Vec2 TouchScreenVal::OnDragDirection(bool fixdrag, const std::vector<eng::Touch>& touches,
                                          float screenHeight) {
  eng::Vec2 result{0, 0};
  for (const eng::Touch& touch : touches) {
    eng::Vec2 fromTop{touch.position.x, screenHeight - touch.position.y};
    if (AreaTouch.containsClosed(touch.position)) {
      if (touch.phase == eng::TouchPhase::Began && FingerID == -1) {
        controllerPositionNext = fromTop;
        controllerPositionTemp = fromTop;
        FingerID = touch.fingerId;
      } else if (touch.fingerId == FingerID) {
        controllerPositionNext = fromTop;
        result = controllerPositionNext - controllerPositionTemp;
        // With the reference at (100, 50) and the finger now at (110, 45), the result is (10, -5)
        // and the next call measures from (110, 45).
        if (fixdrag) controllerPositionTemp = controllerPositionNext;
      }
    }
    // Checked outside the area test, since a FingerID left set would keep later touches from being
    // captured.
    bool over = touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
    if (over && touch.fingerId == FingerID) FingerID = -1;
  }
  return result;
}
