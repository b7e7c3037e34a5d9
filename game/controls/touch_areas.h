// Where the scene's on-screen controls take touches that start at a screen edge: each active
// joystick's area and each look area, in touch pixels (y up), for the strips the phone keeps from
// the system's back gesture (engine/gui/gesture_strips.h). Empty in a scene without them.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace game {

std::vector<eng::Rect> edgeTouchAreas(const eng::Scene& scene);

}  // namespace game
