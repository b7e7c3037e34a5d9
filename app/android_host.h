// The host on a phone: the JNI host (engine/host/jni) on SDL's activity, HostActivity
// (android/app/src/main/java/com/studio/zombie). Android builds only.
//
// Call it on the SDL thread (the game's main), whose class loader finds the app's classes; the
// host's failed calls are written to `log`, which must outlive it. Throws std::runtime_error
// when SDL has no Java VM to give.
#pragma once

#include <memory>

#include "engine/core/log.h"
#include "engine/host/host.h"

std::unique_ptr<eng::Host> activityHost(eng::Log& log);
