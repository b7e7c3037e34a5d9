/*
 * Gathers the touch rectangles of a scene's controls afresh on each call, joysticks before look
 * areas; an inactive joystick or a hub without a look area adds none.
 */
#include "game/controls/touch_areas.h"

#include "game/controls/InputControl.h"
#include "game/controls/JoystickCircle.h"
#include "game/controls/TouchScreenVal.h"

namespace game {

std::vector<eng::Rect> edgeTouchAreas(const eng::Scene& scene) {
  std::vector<eng::Rect> areas;
  for (const JoystickCircle* joystick : scene.findComponents<JoystickCircle>())
    if (joystick->isActive) areas.push_back(joystick->areaAvailable);
  for (const InputControl* control : scene.findComponents<InputControl>())
    if (control->Aiming) areas.push_back(control->Aiming->AreaTouch);
  return areas;
}

}  // namespace game
