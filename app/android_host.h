// The host on a phone: the JNI host (engine/host/jni) on SDL's activity, HostActivity
// (android/app/src/main/java/com/studio/zombie). Android builds only.
//
// Call it on the SDL thread (the game's main), whose class loader finds the app's classes; the
// host's failed calls are written to `log`, which must outlive it. Throws std::runtime_error
// when SDL has no Java VM to give.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/host/host.h"

std::unique_ptr<eng::Host> activityHost(eng::Log& log);

// Hands the activity the strips of the screen (pixels, y down) that its view keeps from the
// system's back gesture (engine/gui/gesture_strips.h), on the SDL thread; a failure is logged.
void excludeFromGestures(const std::vector<eng::Rect>& strips, eng::Log& log);
