// The Host on Android: calls into the Java activity through JNI, and takes its callbacks.
//
//   JniHost            Host whose calls become Java method calls on the current activity
//   JniHost::kNative*  names and signatures of the native methods it registers on the class
//
// What the Java class must carry (see android/app/src/main/java/com/studio/zombie/):
//
//   package com.studio.zombie;
//   public class HostActivity ... implements AdHost {
//     static volatile HostActivity currentActivity;  // of the class itself; the UI thread sets it
//     static native void sendToGame(String object, String operation, String argument);
//     static native void setSafeArea(int left, int top, int right, int bottom);  // pixels
//     static void sendSafeArea() { ... }  // optional: calls setSafeArea with the latest area
//     public void ShowChaPing(int id) { ... }  // one public method per host call
//   }
//
// Contracts:
// - Construct on a thread whose class loader sees the app's classes: a Java thread (the SDL
//   thread, JNI_OnLoad, or a native method called from Java), never a bare native thread,
//   because FindClass there only sees system classes. The class, its currentActivity field and
//   every method id are looked up on that thread or through the cached class, so later calls
//   work from any thread.
// - call() is fire-and-forget and safe from any thread; a thread that is not attached to the
//   JVM is attached on first use and detached when it exits. call(name) invokes "name()V",
//   call(name, n) invokes "name(I)V" on currentActivity as it is at the time of the call.
// - Nothing a call does on the Java side can crash the game: a missing class, field or method,
//   a null currentActivity or a thrown exception ends that call, is cleared, and writes one log
//   line naming the method and the reason. A failure that repeats (a call made on every frame)
//   is written in full the first 3 times, then once in every 100 with its count (RepeatLimiter,
//   per method and kind of failure). The log callback runs on the calling thread.
// - Java's sendToGame(object, operation, argument) posts HostMessage{object, operation,
//   argument} to the newest live JniHost built on that class, from any Java thread; null
//   strings arrive empty, text arrives as UTF-8. With no live host the message is dropped.
// - Java's setSafeArea(left, top, right, bottom) reports the display's cutout insets in pixels
//   to the same host, from any Java thread; the runtime applies the newest report at the start
//   of its next frame. Each native is registered on its own, so a class without one of them
//   still gets the other (with a log line for the missing one). Once they are registered the
//   host calls the class's static sendSafeArea(), if it has one, so that an area measured
//   before the host existed reaches it.
// - The JavaVM outlives every JniHost.
#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/host/host.h"
#include "engine/host/repeat_limiter.h"

namespace eng {

class JniHost : public Host {
 public:
  using Log = std::function<void(const std::string&)>;

  static constexpr const char* kNativeName = "sendToGame";
  static constexpr const char* kNativeSignature =
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  static constexpr const char* kSafeAreaName = "setSafeArea";
  static constexpr const char* kSafeAreaSignature = "(IIII)V";
  static constexpr const char* kResendSafeAreaName = "sendSafeArea";

  // hostClass in JNI form, e.g. "com/studio/zombie/HostActivity".
  JniHost(JavaVM* vm, std::string hostClass, Log log);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  void call(const std::string& method) override;
  void call(const std::string& method, int argument) override;
  // The Java activity is the phone's.
  bool onPhone() const override { return true; }

 private:
  void invoke(const std::string& method, const int* argument);
  void registerNative(JNIEnv* env, const char* name, const char* signature, void* function);
  jmethodID methodId(JNIEnv* env, const std::string& method, const char* signature);
  void write(const std::string& line) const;

  JavaVM* vm_;
  std::string hostClass_;
  Log log_;
  jclass class_ = nullptr;  // global ref; null when the class was not found
  jfieldID activityField_ = nullptr;

  std::mutex methodsMutex_;
  std::map<std::string, jmethodID> methods_;  // "name(I)V" -> id, null for a known miss
  RepeatLimiter repeats_;                     // the failed calls' log lines
};

}  // namespace eng
