/*
 * Bridges native code to the Java activity through JNI, building the game's host from the
 * process's Java VM and passing it screen strips as a flat int array.
 */
#include "app/android_host.h"

#include <SDL_system.h>
#include <jni.h>

#include <cmath>
#include <stdexcept>

#include "engine/host/jni/jni_host.h"

std::unique_ptr<eng::Host> activityHost(eng::Log& log) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  // A JNIEnv is valid only on its own thread, so the host is given the VM instead.
  JavaVM* vm = nullptr;
  if (!env || env->GetJavaVM(&vm) != JNI_OK)
    throw std::runtime_error("no Java VM for the host activity");
  return std::make_unique<eng::JniHost>(vm, "com/studio/zombie/HostActivity",
                                        [&log](const std::string& line) { log.write(line); });
}

void excludeFromGestures(const std::vector<eng::Rect>& strips, eng::Log& log) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) return;
  jclass activity = env->FindClass("com/studio/zombie/HostActivity");
  jmethodID method =
      activity ? env->GetStaticMethodID(activity, "excludeGestures", "([I)V") : nullptr;
  jintArray edges = nullptr;
  if (method) {
    std::vector<jint> values;
    for (const eng::Rect& s : strips) {
      // Each strip becomes left, top, right, bottom: x 10, y 20, width 30, height 40 gives 10, 20,
      // 40, 60.
      for (float v : {s.x, s.y, s.x + s.width, s.y + s.height})
        values.push_back(static_cast<jint>(std::lround(v)));
    }
    edges = env->NewIntArray(static_cast<jsize>(values.size()));
    if (edges) {
      env->SetIntArrayRegion(edges, 0, static_cast<jsize>(values.size()), values.data());
      env->CallStaticVoidMethod(activity, method, edges);
    }
  }
  // A failed lookup or allocation leaves edges null; a throw from the Java method leaves it set,
  // hence both tests. The exception must be cleared before further ordinary JNI calls.
  if (env->ExceptionCheck() || !edges) {
    env->ExceptionClear();
    log.error("the activity did not take the gesture strips");
  }
  if (edges) env->DeleteLocalRef(edges);
  if (activity) env->DeleteLocalRef(activity);
}
