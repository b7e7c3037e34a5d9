/*
 * Gets the Java VM through SDL's JNI environment and builds the activity's host on it.
 */
#include "app/android_host.h"

#include <SDL_system.h>
#include <jni.h>

#include <stdexcept>

#include "engine/host/jni/jni_host.h"

std::unique_ptr<eng::Host> activityHost(eng::Log& log) {
  // A JNIEnv is valid only on its own thread, while the VM can be kept.
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  JavaVM* vm = nullptr;
  if (!env || env->GetJavaVM(&vm) != JNI_OK)
    throw std::runtime_error("no Java VM for the host activity");
  return std::make_unique<eng::JniHost>(vm, "com/studio/zombie/HostActivity",
                                        [&log](const std::string& line) { log.write(line); });
}
