// JniHost: thread attachment, exception text, the call path, and the registered native.
//
//   attachedEnv      this thread's JNIEnv, attaching it (until it exits) when needed
//   takeException    clears a pending Java exception and returns its toString()
//   toUtf8           Java string -> UTF-8 (JNI's own "modified UTF-8" mangles emoji and NUL)
//   hosts()          live hosts by class, for the natives sendToGame and setSafeArea
//   askForEarlierSafeArea   has the class send the safe area it measured before the host
//   JniHost          construction looks everything up once; invoke() is the one call path
#include "engine/host/jni/jni_host.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

jint attach(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
  return vm->AttachCurrentThread(env, nullptr);  // the NDK's jni.h types this as JNIEnv**
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// A thread we attached must detach before it ends: ART aborts the process otherwise, and
// HotSpot keeps a dead java.lang.Thread around.
struct DetachAtThreadExit {
  JavaVM* vm = nullptr;
  ~DetachAtThreadExit() {
    if (vm) vm->DetachCurrentThread();
  }
};

JNIEnv* attachedEnv(JavaVM* vm) {
  JNIEnv* env = nullptr;
  const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED || attach(vm, &env) != JNI_OK) return nullptr;
  thread_local DetachAtThreadExit detach;
  detach.vm = vm;
  return env;
}

// Empty when nothing is pending. The exception must be cleared before any other JNI call, so
// it is cleared first and described afterwards.
std::string takeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return {};
  env->ExceptionClear();
  std::string text = "an exception";
  jclass type = env->GetObjectClass(thrown);
  jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else {
    auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else if (described) {
      const char* chars = env->GetStringUTFChars(described, nullptr);
      if (chars) {
        text = chars;
        env->ReleaseStringUTFChars(described, chars);
      } else {
        env->ExceptionClear();  // out of memory: keep the generic text
      }
      env->DeleteLocalRef(described);
    }
  }
  env->DeleteLocalRef(type);
  env->DeleteLocalRef(thrown);
  return text;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string toUtf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::vector<jchar> units(static_cast<size_t>(length));
  env->GetStringRegion(text, 0, length, units.data());
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    const bool high = unit >= 0xD800 && unit < 0xDC00;
    const bool low = unit >= 0xDC00 && unit < 0xE000;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (high || low) {
      appendUtf8(out, 0xFFFD);  // a lone surrogate is not text
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

struct LiveHost {
  jclass type;  // the host's own global ref, valid while it is listed
  Host* host;
};

// Held while a message is handed over, so a host cannot be destroyed mid-post.
std::mutex& hostsMutex() {
  static std::mutex mutex;
  return mutex;
}

// The one table of the process, on purpose: the JVM calls the natives as static methods with
// only the class in hand, so the class is the only key that leads from a call to its host.
std::vector<LiveHost>& hosts() {
  static std::vector<LiveHost> live;
  return live;
}

// Runs `deliver` on the newest live host of `type`, under the lock.
template <class Deliver>
void toNewestHost(JNIEnv* env, jclass type, Deliver deliver) {
  std::lock_guard lock(hostsMutex());
  auto& live = hosts();
  for (auto it = live.rbegin(); it != live.rend(); ++it) {
    if (env->IsSameObject(it->type, type)) {
      deliver(*it->host);
      return;
    }
  }
}

void JNICALL sendToGame(JNIEnv* env, jclass type, jstring object, jstring operation,
                        jstring argument) {
  HostMessage message{toUtf8(env, object), toUtf8(env, operation), toUtf8(env, argument)};
  toNewestHost(env, type, [&](Host& host) { HostInbox::post(host, std::move(message)); });
}

void JNICALL setSafeArea(JNIEnv* env, jclass type, jint left, jint top, jint right, jint bottom) {
  Insets insets{float(left), float(top), float(right), float(bottom)};
  toNewestHost(env, type, [&](Host& host) { HostInbox::reportSafeArea(host, insets); });
}

// The activity measures its insets as its window is laid out, usually before the game has built
// its host; it keeps the latest and sends it again when asked. A class without the method keeps
// none, which is no fault. Returns what the method threw.
std::string askForEarlierSafeArea(JNIEnv* env, jclass type) {
  jmethodID resend = env->GetStaticMethodID(type, JniHost::kResendSafeAreaName, "()V");
  if (!resend) {
    takeException(env);
    return "";
  }
  env->CallStaticVoidMethod(type, resend);
  return takeException(env);
}

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string hostClass, Log log)
    : vm_(vm), hostClass_(std::move(hostClass)), log_(std::move(log)) {
  JNIEnv* env = attachedEnv(vm_);
  if (!env) {
    write("jni host: cannot attach the constructing thread; every call will fail");
    return;
  }
  jclass local = env->FindClass(hostClass_.c_str());
  if (std::string thrown = takeException(env); !local || !thrown.empty()) {
    write("jni host: class " + hostClass_ + " not found: " + thrown);
    return;
  }
  class_ = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  if (!class_) {
    takeException(env);
    write("jni host: no global reference for class " + hostClass_);
    return;
  }

  const std::string fieldType = "L" + hostClass_ + ";";
  activityField_ = env->GetStaticFieldID(class_, "currentActivity", fieldType.c_str());
  if (std::string thrown = takeException(env); !activityField_ || !thrown.empty()) {
    activityField_ = nullptr;
    write("jni host: no static field currentActivity of type " + hostClass_ + ": " + thrown);
  }

  // Registered even when the field is missing: the callbacks do not need it.
  registerNative(env, kNativeName, kNativeSignature, reinterpret_cast<void*>(&sendToGame));
  registerNative(env, kSafeAreaName, kSafeAreaSignature, reinterpret_cast<void*>(&setSafeArea));
  {
    std::lock_guard lock(hostsMutex());
    hosts().push_back({class_, this});
  }
  if (std::string thrown = askForEarlierSafeArea(env, class_); !thrown.empty())
    write("jni host: " + std::string(kResendSafeAreaName) + " threw " + thrown);
}

JniHost::~JniHost() {
  if (!class_) return;
  {
    std::lock_guard lock(hostsMutex());
    std::erase_if(hosts(), [this](const LiveHost& live) { return live.host == this; });
  }
  if (JNIEnv* env = attachedEnv(vm_)) env->DeleteGlobalRef(class_);
}

void JniHost::registerNative(JNIEnv* env, const char* name, const char* signature, void* function) {
  const JNINativeMethod native{const_cast<char*>(name), const_cast<char*>(signature), function};
  env->RegisterNatives(class_, &native, 1);
  if (std::string thrown = takeException(env); !thrown.empty())
    write("jni host: cannot register " + std::string(name) + " on " + hostClass_ + ": " + thrown);
}

void JniHost::call(const std::string& method) {
  invoke(method, nullptr);
}

void JniHost::call(const std::string& method, int argument) {
  invoke(method, &argument);
}

void JniHost::invoke(const std::string& method, const int* argument) {
  const char* signature = argument ? "(I)V" : "()V";
  const std::string label = method + "(" + (argument ? std::to_string(*argument) : "") + ")";
  // A call the game makes every frame fails every frame: the kind of failure, not its text,
  // decides what is repeated (an exception's message may carry the argument).
  const auto fail = [&](const char* step, const std::string& reason) {
    if (auto line =
            repeats_.pass(method + signature + " " + step, "jni host: " + label + ": " + reason))
      write(*line);
  };
  if (!class_) return fail("class", "class " + hostClass_ + " was not found");
  if (!activityField_) return fail("field", "class " + hostClass_ + " has no currentActivity");
  JNIEnv* env = attachedEnv(vm_);
  if (!env) return fail("attach", "cannot attach this thread to the JVM");

  jobject activity = env->GetStaticObjectField(class_, activityField_);
  if (std::string thrown = takeException(env); !thrown.empty()) {
    return fail("read", "reading currentActivity threw " + thrown);
  }
  if (!activity) return fail("null", "currentActivity is null");

  if (jmethodID id = methodId(env, method, signature); !id) {
    fail("method", "no method " + method + signature + " on " + hostClass_);
  } else {
    if (argument) {
      env->CallVoidMethod(activity, id, static_cast<jint>(*argument));
    } else {
      env->CallVoidMethod(activity, id);
    }
    if (std::string thrown = takeException(env); !thrown.empty()) fail("threw", "threw " + thrown);
  }
  // Native threads have no Java frame to free local refs on return.
  env->DeleteLocalRef(activity);
}

jmethodID JniHost::methodId(JNIEnv* env, const std::string& method, const char* signature) {
  const std::string key = method + signature;
  {
    std::lock_guard lock(methodsMutex_);
    if (auto found = methods_.find(key); found != methods_.end()) return found->second;
  }
  // Ids stay valid while class_ pins the class; looked up through it, so no FindClass here.
  jmethodID id = env->GetMethodID(class_, method.c_str(), signature);
  if (!takeException(env).empty()) id = nullptr;
  std::lock_guard lock(methodsMutex_);
  methods_.emplace(key, id);
  return id;
}

void JniHost::write(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace eng
