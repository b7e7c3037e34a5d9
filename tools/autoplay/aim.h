// Turning the view by look drags: where the view is headed, and the drag that turns it to a
// wanted heading.
//
//   Heading     yaw and pitch in degrees: yaw 0 looks along +z and grows towards +x (turning
//               right), pitch grows looking up
//   headingOf   the heading of a direction
//   turn        the shortest signed turn from one yaw to another, in (-180, 180]
//   dragToward  the look drag, in pixels, that turns the look's target heading to a wanted one,
//               counting a drag already on its way as made
//
// The drag is worked out against the heading the look is easing towards (its own yaw and pitch
// plus the pending view kick), not against where the view is this frame, so drags made while
// the view is still catching up are not made twice.
#pragma once

#include "engine/core/math.h"

class SmoothMouseLook;

namespace autoplay {

struct Heading {
  float yaw = 0;
  float pitch = 0;
};

Heading headingOf(eng::Vec3 direction);
float turn(float fromYaw, float toYaw);

// Where `look` is taking the view.
Heading lookTarget(const SmoothMouseLook& look);

// The drag this frame towards `want`, each axis turning at most `maxDegrees`, after the
// `inFlight` pixels of drag that the fingers still have to make.
eng::Vec2 dragToward(const SmoothMouseLook& look, Heading want, float maxDegrees,
                     eng::Vec2 inFlight = {0, 0});

}  // namespace autoplay
