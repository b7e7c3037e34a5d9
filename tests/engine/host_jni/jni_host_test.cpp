// JniHost against a real JVM running the desktop test host (java/.../DesktopTestHost.java).
//
//   testVm()          the process's one JVM, created on first use and never destroyed
//   runStatic & co.   the test host's static side, reached through JNI from this thread
//   JniHostTest       a fresh activity and a host on it for each test; logged lines kept
#include "engine/host/jni/jni_host.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The slashed form is the one FindClass takes, and the host repeats it unchanged in its log lines,
// which the tests below compare in full.
constexpr const char* kTestHostClass = "com/studio/zombie/DesktopTestHost";

// The static's initialiser runs once, so a failed start is remembered as null and not tried again.
// SetUp checks for that before anything uses the result.
JavaVM* testVm() {
  static JavaVM* vm = [] {
    // The options hold bare char pointers, so each string is a named local that lives until
    // JNI_CreateJavaVM has returned.
    std::string classPath = std::string("-Djava.class.path=") + ZOMBIE_TEST_HOST_JAR;
    std::string errorFile = "-XX:ErrorFile=/tmp/zombie_jni_tests_hs_err_%p.log";
    std::string noSignals = "-Xrs";  // leave the process's signals to the sanitizers
    std::string serialGc = "-XX:+UseSerialGC";
    std::string checked = "-Xcheck:jni";  // the JVM itself reports JNI misuse
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {errorFile.data(), nullptr},
                              {noSignals.data(), nullptr},
                              {serialGc.data(), nullptr},
                              {checked.data(), nullptr}};
    // JNI_FALSE makes the JVM refuse to start on an option it does not recognise, instead of
    // ignoring it.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
      return static_cast<JavaVM*>(nullptr);
    }
    return created;
  }();
  return vm;
}

// The creating thread stays attached for the life of the process.
JNIEnv* testEnv() {
  // GetEnv gives null on a thread that is not attached, so the helpers built on this belong on the
  // test's own thread and not in a std::thread.
  JNIEnv* env = nullptr;
  testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
  return env;
}

// Fails the test with the exception's text, so a broken test host says why.
void expectNoJavaException(JNIEnv* env, const char* what) {
  // Few JNI functions may be called while an exception is pending, so the helpers check straight
  // after each call into Java, before they touch its result.
  if (!env->ExceptionCheck()) return;
  env->ExceptionDescribe();  // prints and clears
  ADD_FAILURE() << what << " threw in Java";
}

// The test host's class and one of its static methods, or a test failure that names it.
struct StaticMethod {
  // A failed class lookup leaves an exception pending, so the method lookup is skipped when `type`
  // is null. Callers test `id` alone: it is null in both cases.
  StaticMethod(JNIEnv* env, const char* name, const char* signature) : env(env) {
    type = env->FindClass(kTestHostClass);
    id = type ? env->GetStaticMethodID(type, name, signature) : nullptr;
    if (!id) {
      if (env->ExceptionCheck()) env->ExceptionDescribe();
      ADD_FAILURE() << "the test host has no static " << name << signature;
    }
  }
  // The test thread did not enter from Java, so no return to Java frees its local references;
  // without these deletes they would pile up over the whole run.
  ~StaticMethod() { env->DeleteLocalRef(type); }
  // A copy would delete the same local reference a second time.
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;

  JNIEnv* env;
  jclass type = nullptr;
  jmethodID id = nullptr;
};

// A missing method or a Java exception marks the test as failed but still returns normally, so the
// caller carries on.
void runStatic(const char* name) {
  StaticMethod method(testEnv(), name, "()V");
  if (!method.id) return;
  method.env->CallStaticVoidMethod(method.type, method.id);
  expectNoJavaException(method.env, name);
}

// The tests count on this emptying the Java side's list: a second call returns only what was
// recorded since the first.
std::vector<std::string> takeJavaCalls() {
  StaticMethod take(testEnv(), "takeCalls", "()[Ljava/lang/String;");
  if (!take.id) return {};
  JNIEnv* env = take.env;
  auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(take.type, take.id));
  expectNoJavaException(env, "takeCalls");
  std::vector<std::string> calls;
  // The array is null if the Java call threw, which gives an empty list. Deleting each string
  // inside the loop keeps one element reference alive at a time.
  for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
    auto call = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    const char* chars = env->GetStringUTFChars(call, nullptr);
    // The characters belong to the JVM until they are released, so they are copied first.
    calls.emplace_back(chars);
    env->ReleaseStringUTFChars(call, chars);
    env->DeleteLocalRef(call);
  }
  env->DeleteLocalRef(array);
  return calls;
}

// No value becomes a Java null, which is different from an empty string. NewString takes UTF-16
// with a length, so an embedded NUL or a lone surrogate reaches Java unchanged.
jstring javaString(JNIEnv* env, const std::optional<std::u16string>& text) {
  if (!text) return nullptr;
  return env->NewString(reinterpret_cast<const jchar*>(text->data()),
                        static_cast<jsize>(text->size()));
}

// Returns once the Java thread that sent the message has ended.
void sendFromJavaThread(const std::optional<std::u16string>& object,
                        const std::optional<std::u16string>& operation,
                        const std::optional<std::u16string>& argument) {
  StaticMethod send(testEnv(), "sendFromThread",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  if (!send.id) return;
  JNIEnv* env = send.env;
  jstring strings[] = {javaString(env, object), javaString(env, operation),
                       javaString(env, argument)};
  env->CallStaticVoidMethod(send.type, send.id, strings[0], strings[1], strings[2]);
  expectNoJavaException(env, "sendFromThread");
  for (jstring s : strings) env->DeleteLocalRef(s);
}

using Fields = std::array<std::string, 3>;

// Turns messages into plain arrays of object, operation and argument, which can be compared and
// printed in one expectation.
std::vector<Fields> fields(const std::vector<eng::HostMessage>& messages) {
  std::vector<Fields> out;
  for (const auto& m : messages) out.push_back({m.object, m.operation, m.argument});
  return out;
}

class JniHostTest : public ::testing::Test {
 protected:
  // The activity is installed before the host is built. A fatal failure here skips the test body
  // but not TearDown, which is why TearDown asks for the JVM again. The last check holds that
  // building a host on a proper class logs nothing.
  void SetUp() override {
    ASSERT_NE(testVm(), nullptr) << "the JVM did not start";
    runStatic("install");
    host = makeHost(kTestHostClass);
    ASSERT_EQ(logged, std::vector<std::string>{});
  }
  // gtest runs this before it destroys the fixture, so the Java reporters are waited for while the
  // host they report to still exists.
  void TearDown() override {
    if (testVm()) runStatic("joinReporters");
  }

  // Every host made here writes to the same `logged`, so a test with two hosts sees their lines
  // together, in the order written.
  std::unique_ptr<eng::JniHost> makeHost(const std::string& hostClass) {
    return std::make_unique<eng::JniHost>(
        testVm(), hostClass, [this](const std::string& line) { logged.push_back(line); });
  }

  // Declared before the host so that it is destroyed after it, and the host's sink has a live
  // vector for as long as the host exists.
  std::vector<std::string> logged;
  std::unique_ptr<eng::JniHost> host;
};

TEST_F(JniHostTest, CallsReachTheActivityByExactNameAndArgumentInOrder) {
  struct Call {
    const char* method;
    std::optional<int> argument;
    const char* recorded;
  };
  // An empty argument picks the overload that passes none, which looks for a ()V method and not an
  // (I)V one. The largest int and -1 show that the value crosses unchanged.
  const Call calls[] = {
      {"ShowChaPing", 1001, "ShowChaPing 1001"},
      {"ShowVideoAD", 7, "ShowVideoAD 7"},
      {"ShowBanner", 0, "ShowBanner 0"},
      {"OutGame", 1, "OutGame 1"},
      {"ShowVideoAD", 2147483647, "ShowVideoAD 2147483647"},
      {"ShowBanner", -1, "ShowBanner -1"},
      {"SetHuiTui", std::nullopt, "SetHuiTui"},
      {"SetHuiTuiID", std::nullopt, "SetHuiTuiID"},
      {"ShowChaPing", 2, "ShowChaPing 2"},
  };
  std::vector<std::string> expected;
  for (const Call& c : calls) {
    if (c.argument) {
      host->call(c.method, *c.argument);
    } else {
      host->call(c.method);
    }
    expected.push_back(c.recorded);
  }
  EXPECT_EQ(takeJavaCalls(), expected);
  EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST_F(JniHostTest, FailedCallIsLoggedEachTimeAndTheNextCallStillWorks) {
  struct Failure {
    const char* method;
    std::optional<int> argument;
    const char* line;
  };
  // The second case names a method that exists, but only with an int: lookup goes by name and
  // signature together, so the call without an argument finds nothing.
  const Failure failures[] = {
      {"NoSuchAd", 1,
       "jni host: NoSuchAd(1): no method NoSuchAd(I)V on com/studio/zombie/DesktopTestHost"},
      {"ShowBanner", std::nullopt,
       "jni host: ShowBanner(): no method ShowBanner()V on com/studio/zombie/DesktopTestHost"},
      {"Fail", 9, "jni host: Fail(9): threw java.lang.IllegalStateException: ad network down 9"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.method);
    logged.clear();
    // Two attempts stay below the three that are written in full, so both lines are identical and
    // carry no note about repeats.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (f.argument) {
        host->call(f.method, *f.argument);
      } else {
        host->call(f.method);
      }
    }
    // This works only if the host has cleared the exception left by the failed call before it.
    host->call("SetHuiTui");
    EXPECT_EQ(logged, (std::vector<std::string>{f.line, f.line}));
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string>{"SetHuiTui"});
  }
}

TEST_F(JniHostTest, NullCurrentActivityIsLoggedAndCallsResumeOnceItIsSetAgain) {
  // The host was built while an activity was set, so this passes only if it reads currentActivity
  // at the time of each call and does not keep the first one.
  runStatic("uninstall");
  host->call("ShowBanner", 1);
  EXPECT_EQ(logged, std::vector<std::string>{"jni host: ShowBanner(1): currentActivity is null"});

  runStatic("install");
  host->call("ShowBanner", 2);
  EXPECT_EQ(takeJavaCalls(), std::vector<std::string>{"ShowBanner 2"});
  EXPECT_EQ(logged.size(), 1u);
}

// A call the game makes on every frame fails on every frame: a few lines, then a count.
TEST_F(JniHostTest, ACallThatKeepsFailingIsLoggedAFewTimesThenCounted) {
  // Of 250 failures, numbers 1, 2, 3, 103 and 203 are written; the next would be 303. The frame
  // number is the argument, so each line shows which call it came from.
  const auto failEveryFrame = [&](const char* method) {
    logged.clear();
    for (int frame = 1; frame <= 250; ++frame) host->call(method, frame);
    return logged;
  };
  // The exception's text changes with the argument; the kind of failure does not.
  EXPECT_EQ(failEveryFrame("Fail"),
            (std::vector<std::string>{
                "jni host: Fail(1): threw java.lang.IllegalStateException: ad network down 1",
                "jni host: Fail(2): threw java.lang.IllegalStateException: ad network down 2",
                "jni host: Fail(3): threw java.lang.IllegalStateException: ad network down 3 "
                "(repeats of this are logged once every 100)",
                "jni host: Fail(103): threw java.lang.IllegalStateException: ad network down 103 "
                "(100 more since it was last logged, 103 in all)",
                "jni host: Fail(203): threw java.lang.IllegalStateException: ad network down 203 "
                "(100 more since it was last logged, 203 in all)"}));
  // Another kind of failure of the same method is counted afresh.
  runStatic("uninstall");
  // Five lines again means a count from one. Had it run on from 250, only failures 303 and 403
  // would have been written.
  const std::vector<std::string> missing = failEveryFrame("Fail");
  ASSERT_EQ(missing.size(), 5u);
  EXPECT_EQ(missing[0], "jni host: Fail(1): currentActivity is null");
}

TEST_F(JniHostTest, HostOnAClassWithoutTheActivityLogsEveryCallInsteadOfCrashing) {
  struct Broken {
    const char* hostClass;
    std::vector<std::string> setupLines;  // each followed by the JVM's own text
    const char* callLine;
  };
  // A class that is not found gives one line at setup. A class that exists but lacks the field and
  // both native methods gives three, so setup goes on after the first thing it misses.
  const Broken cases[] = {
      {"com/studio/zombie/Nowhere",
       {"jni host: class com/studio/zombie/Nowhere not found: "},
       "jni host: ShowBanner(1): class com/studio/zombie/Nowhere was not found"},
      {"com/studio/zombie/AdHost",
       {"jni host: no static field currentActivity of type com/studio/zombie/AdHost: ",
        "jni host: cannot register sendToGame on com/studio/zombie/AdHost: ",
        "jni host: cannot register setSafeArea on com/studio/zombie/AdHost: "},
       "jni host: ShowBanner(1): class com/studio/zombie/AdHost has no currentActivity"},
  };
  for (const Broken& b : cases) {
    SCOPED_TRACE(b.hostClass);
    logged.clear();
    auto broken = makeHost(b.hostClass);
    broken->call("ShowBanner", 1);
    ASSERT_EQ(logged.size(), b.setupLines.size() + 1);
    for (size_t i = 0; i < b.setupLines.size(); ++i) {
      // rfind with position 0 tests for a prefix; the JVM's wording after it is not compared.
      EXPECT_EQ(logged[i].rfind(b.setupLines[i], 0), 0u) << logged[i];
    }
    EXPECT_EQ(logged.back(), b.callLine);
  }
  EXPECT_EQ(takeJavaCalls(), std::vector<std::string>{});
}

TEST_F(JniHostTest, CallFromANativeThreadTheJvmHasNotSeenReachesTheActivity) {
  std::thread game([this] {
    JNIEnv* env = nullptr;
    // Shows that the thread starts unattached, so the host has to attach it by itself. The second
    // call covers a thread the host has already served.
    EXPECT_EQ(testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_EDETACHED);
    host->call("ShowBanner", 3);
    host->call("ShowBanner", 4);
  });
  // The join comes before `logged` is read, since nothing else keeps the two threads apart on that
  // vector.
  game.join();
  EXPECT_EQ(takeJavaCalls(), (std::vector<std::string>{"ShowBanner 3", "ShowBanner 4"}));
  EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST_F(JniHostTest, RewardedVideoReportsFinishedFromAJavaThread) {
  host->call("ShowVideoAD", 7);
  // The reward is sent from a Java thread, so the inbox is read only after that thread has ended;
  // without the wait the message might not be there yet.
  runStatic("joinReporters");
  EXPECT_EQ(fields(eng::HostInbox::takeMessages(*host)),
            (std::vector<Fields>{{"AndroidAdsBridge", "VideoHandleAds", "finished"}}));
}

TEST_F(JniHostTest, TextFromJavaArrivesAsUtf8AndNullArrivesEmpty) {
  struct Text {
    std::optional<std::u16string> sent;
    std::string received;
  };
  // Java holds U+1F9DF as two surrogates, and it must arrive as one four-byte UTF-8 character. The
  // explicit length of 3 keeps the text after the NUL, which a plain literal would cut off.
  const Text texts[] = {
      {u"finished \U0001F9DF x2 \u00FCber", "finished \U0001F9DF x2 \u00FCber"},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},  // JNI's UTF form would send C0 80
      {std::u16string(1, u'\xD800') + u"!", "\uFFFD!"},      // a lone surrogate
      {std::nullopt, ""},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.received);
    sendFromJavaThread(u"AndroidAdsBridge", u"VideoHandleAds1", t.sent);
    EXPECT_EQ(fields(eng::HostInbox::takeMessages(*host)),
              (std::vector<Fields>{{"AndroidAdsBridge", "VideoHandleAds1", t.received}}));
  }
  // The object and operation follow the same rule as the argument: null arrives as an empty string
  // and the message is still delivered.
  sendFromJavaThread(std::nullopt, std::nullopt, u"x");
  EXPECT_EQ(fields(eng::HostInbox::takeMessages(*host)), (std::vector<Fields>{{"", "", "x"}}));
}

TEST_F(JniHostTest, MessageGoesToTheNewestLiveHostOfItsClass) {
  auto newer = makeHost(kTestHostClass);
  sendFromJavaThread(u"AndroidAdsBridge", u"VideoHandleAds", u"first");
  EXPECT_EQ(fields(eng::HostInbox::takeMessages(*newer)),
            (std::vector<Fields>{{"AndroidAdsBridge", "VideoHandleAds", "first"}}));
  EXPECT_TRUE(eng::HostInbox::takeMessages(*host).empty());

  // Once the newer host is gone, delivery falls back to the older one, which was alive all along.
  newer.reset();
  sendFromJavaThread(u"AndroidAdsBridge", u"VideoHandleAds", u"second");
  EXPECT_EQ(fields(eng::HostInbox::takeMessages(*host)),
            (std::vector<Fields>{{"AndroidAdsBridge", "VideoHandleAds", "second"}}));
}

void runStaticWithArea(const char* name, int left, int top, int right, int bottom) {
  StaticMethod method(testEnv(), name, "(IIII)V");
  if (!method.id) return;
  method.env->CallStaticVoidMethod(method.type, method.id, left, top, right, bottom);
  expectNoJavaException(method.env, name);
}

void reportSafeAreaFromJavaThread(int left, int top, int right, int bottom) {
  runStaticWithArea("reportSafeAreaFromThread", left, top, right, bottom);
}

TEST_F(JniHostTest, SafeAreaFromAJavaThreadReachesTheHostAndTheNewestReportWins) {
  EXPECT_FALSE(eng::HostInbox::takeSafeArea(*host));
  reportSafeAreaFromJavaThread(96, 0, 0, 24);
  reportSafeAreaFromJavaThread(0, 0, 120, 30);
  // Unlike messages, areas do not queue: the second report replaced the first before anyone took
  // it.
  EXPECT_EQ(eng::HostInbox::takeSafeArea(*host), (eng::Insets{0, 0, 120, 30}));
  EXPECT_FALSE(eng::HostInbox::takeSafeArea(*host)) << "taken once";
  auto newer = makeHost(kTestHostClass);
  reportSafeAreaFromJavaThread(80, 0, 80, 0);
  EXPECT_EQ(eng::HostInbox::takeSafeArea(*newer), (eng::Insets{80, 0, 80, 0}));
  EXPECT_FALSE(eng::HostInbox::takeSafeArea(*host));
  EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST_F(JniHostTest, ASafeAreaMeasuredBeforeTheHostWasBuiltReachesIt) {
  EXPECT_FALSE(eng::HostInbox::takeSafeArea(*host)) << "nothing was kept before the first host";
  // The area is left on the Java side here, with no new host to receive it; building `later` is
  // what picks it up.
  runStaticWithArea("keepSafeArea", 96, 0, 96, 0);
  auto later = makeHost(kTestHostClass);
  EXPECT_EQ(eng::HostInbox::takeSafeArea(*later), (eng::Insets{96, 0, 96, 0}));
  EXPECT_FALSE(eng::HostInbox::takeSafeArea(*host)) << "the newest host alone";
  EXPECT_EQ(logged, std::vector<std::string>{});
}

}  // namespace
