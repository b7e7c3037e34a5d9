// Where an on-screen control is: what a button that holds a control down (the input map's
// "touches") presses.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace eng {

class Scene;

// The middle of the control's screen image in touch coordinates (origin bottom-left), found by
// path, or else as the first shown screen image whose object bears the name; none when it is
// absent, hidden, on its way out or carries no screen image.
std::optional<Vec2> findControlCentre(Scene& scene, const std::string& control);

}  // namespace eng
