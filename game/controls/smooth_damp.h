// Critically damped spring smoothing: moves `current` towards `target`, arriving in about
// `smoothTime` seconds without overshoot; `velocity` is the state carried between calls.
#pragma once

#include "engine/core/math.h"

eng::Vec3 smoothDamp(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime,
                     float dt);

// `current` moved towards `target` by at most `maxDelta`.
float moveTowards(float current, float target, float maxDelta);
