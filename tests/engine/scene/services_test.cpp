// What a component reaches through rt(): the runtime's services, and none of the program's
// controls (a frame, a load at once, the screen's size), which only the program may use, nor
// any service's upkeep, which the runtime does each frame (feeding the input, starting the
// clock and the GUI's passes, stepping the collision world, the scene's first frames and
// removals, the due calls, the store's retries, taking the host's messages), nor what the
// program sets up or the host hands over (the log's sink and length, the random seed, the
// vibration motor, the collision world's call reports, the host's messages and safe area,
// dropping the sound's caches).
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/gui/widgets.h"
#include "engine/store/progress_store.h"
#include "tests/support/test_runtime.h"

namespace {

template <class T>
concept RunsFrames = requires(T& t) {
  t.frame(0.f);
};
template <class T>
concept LoadsAtOnce = requires(T& t) {
  t.loadNow(eng::Services::SceneKey{0});
};
template <class T>
concept SetsTheScreen = requires(T& t) {
  t.setScreen(eng::Vec2{});
  t.setSafeArea(eng::Insets{});
};

static_assert(std::is_same_v<decltype(std::declval<const eng::Component&>().rt()), eng::Services&>);
static_assert(!RunsFrames<eng::Services> && !LoadsAtOnce<eng::Services> &&
              !SetsTheScreen<eng::Services>);
static_assert(RunsFrames<eng::Runtime> && LoadsAtOnce<eng::Runtime> && SetsTheScreen<eng::Runtime>);

// Each upkeep call on its own, as a call that compiles only where it is reachable: no one of
// them compiles through the seam.
template <class T, class... Calls>
constexpr bool reachesAny(Calls...) {
  return (std::is_invocable_v<Calls, T&> || ...);
}
template <class T, class... Calls>
constexpr bool reachesAll(Calls...) {
  return (std::is_invocable_v<Calls, T&> && ...);
}

constexpr auto feedsTouches =
    [](auto& t) -> decltype(void(t.input().touch(0, eng::TouchPhase::Began, eng::Vec2{}))) {};
constexpr auto feedsKeys = [](auto& t) -> decltype(void(t.input().setKey("Space", true))) {};
constexpr auto feedsButtons = [](auto& t) -> decltype(void(t.input().setButton("Fire", true))) {};
constexpr auto feedsAxes = [](auto& t) -> decltype(void(t.input().setAxis("Mouse X", 0.f))) {};
constexpr auto feedsTheGyro =
    [](auto& t) -> decltype(void(t.input().setGyro(eng::Vec3{}, eng::DeviceHold{}))) {};
constexpr auto letsTheInputGo = [](auto& t) -> decltype(void(t.input().releaseAll())) {};
constexpr auto takesTheInputsSnapshot = [](auto& t) -> decltype(void(t.input().beginFrame())) {};
constexpr auto replacesTheInputMap =
    [](auto& t) -> decltype(void(t.input().setMap(eng::InputMap{}))) {};
constexpr auto setsTheInputJournal = [](auto& t) -> decltype(void(t.input().setJournal(nullptr))) {
};
constexpr auto advancesTheClock = [](auto& t) -> decltype(void(t.time().advance(0.f))) {};
constexpr auto stepsTheClock = [](auto& t) -> decltype(void(t.time().beginPhysicsStep())) {};
constexpr auto restartsTheClocksScene = [](auto& t) -> decltype(void(t.time().sceneLoaded())) {};
constexpr auto beginsTheGuiFrame = [](auto& t) -> decltype(void(t.gui().beginFrame())) {};
constexpr auto runsAGuiPass = [](auto& t) -> decltype(void(t.gui().beginPass(0))) {};
constexpr auto endsTheGuiFrame = [](auto& t) -> decltype(void(t.gui().endFrame())) {};
constexpr auto putsTheSceneLive = [](auto& t) -> decltype(void(t.scene().goLive())) {};
constexpr auto holdsTheScenesCallbacks = [](auto& t) -> decltype(void(t.scene().holdCallbacks())) {
};
constexpr auto dropsStartedComponents = [](auto& t) -> decltype(void(t.scene().dropStarted())) {};
constexpr auto removesTheMarkedObjects = [](auto& t) -> decltype(void(t.scene().applyRemovals())) {
};
constexpr auto runsDueCalls = [](auto& t) -> decltype(void(t.scheduler().runDue())) {};
constexpr auto clearsTheScheduler = [](auto& t) -> decltype(void(t.scheduler().clear())) {};
constexpr auto raisesAnAppEvent =
    [](auto& t) -> decltype(void(t.lifecycle().raise(eng::AppEvent::LowMemory))) {};
constexpr auto changesTheFocus = [](auto& t) -> decltype(void(t.lifecycle().focusChanged(false))) {
};
constexpr auto deliversAppEvents = [](auto& t) -> decltype(void(t.lifecycle().deliver())) {};
constexpr auto retriesTheStore = [](auto& t) -> decltype(void(t.store().retryWaiting())) {};
constexpr auto stepsTheWorld = [](auto& t) -> decltype(void(t.physics().step())) {};
constexpr auto reportsTheWorldsCalls =
    [](auto& t) -> decltype(void(t.physics().reportCallsTo(nullptr))) {};
constexpr auto postsToTheHost = [](auto& t) -> decltype(void(t.host().post(eng::HostMessage{}))) {};
constexpr auto takesTheHostsMessages = [](auto& t) -> decltype(void(t.host().takeMessages())) {};
constexpr auto reportsTheSafeArea =
    [](auto& t) -> decltype(void(t.host().reportSafeArea(eng::Insets{}))) {};
constexpr auto takesTheSafeArea = [](auto& t) -> decltype(void(t.host().takeSafeArea())) {};
constexpr auto setsTheMotor =
    [](auto& t) -> decltype(void(t.haptics().setMotor(eng::Haptics::Motor{}))) {};
constexpr auto dropsTheSoundsCaches = [](auto& t) -> decltype(void(t.audio().dropCaches())) {};
constexpr auto setsTheLogsSink = [](auto& t) -> decltype(void(t.log().setSink(eng::Log::Sink{}))) {
};
constexpr auto setsTheLogsLength = [](auto& t) -> decltype(void(t.log().setCapacity(10))) {};
constexpr auto seedsTheRandomSource = [](auto& t) -> decltype(void(t.random().seed(7))) {};

// The types are whole here, so a refusal is the seam's and not a missing definition.
static_assert(sizeof(eng::Scene) > 0 && sizeof(eng::Scheduler) > 0 &&
              sizeof(eng::ProgressStore) > 0 && sizeof(eng::PhysicsWorld) > 0 &&
              sizeof(eng::Host) > 0 && sizeof(eng::Haptics) > 0 && sizeof(eng::Audio) > 0 &&
              sizeof(eng::Log) > 0 && sizeof(eng::Random) > 0);
static_assert(!reachesAny<eng::Services>(
    feedsTouches, feedsKeys, feedsButtons, feedsAxes, feedsTheGyro, letsTheInputGo,
    takesTheInputsSnapshot, replacesTheInputMap, setsTheInputJournal, advancesTheClock,
    stepsTheClock, restartsTheClocksScene, beginsTheGuiFrame, runsAGuiPass, endsTheGuiFrame,
    putsTheSceneLive, holdsTheScenesCallbacks, dropsStartedComponents, removesTheMarkedObjects,
    runsDueCalls, clearsTheScheduler, retriesTheStore, raisesAnAppEvent, changesTheFocus,
    deliversAppEvents, stepsTheWorld, reportsTheWorldsCalls, postsToTheHost, takesTheHostsMessages,
    reportsTheSafeArea, takesTheSafeArea, setsTheMotor, dropsTheSoundsCaches, setsTheLogsSink,
    setsTheLogsLength, seedsTheRandomSource));
// The runtime's owner types keep the frame's own calls for the program, the runner and the tests.
static_assert(reachesAll<eng::Runtime>(feedsTouches, feedsKeys, feedsButtons, feedsAxes,
                                       feedsTheGyro, letsTheInputGo, takesTheInputsSnapshot,
                                       replacesTheInputMap, setsTheInputJournal, advancesTheClock,
                                       stepsTheClock, restartsTheClocksScene, beginsTheGuiFrame,
                                       runsAGuiPass, endsTheGuiFrame, raisesAnAppEvent,
                                       changesTheFocus, deliversAppEvents, stepsTheWorld,
                                       reportsTheWorldsCalls, setsTheMotor, seedsTheRandomSource));
// The log is the program's, which holds it as its owner type; the runtime only writes to it.
struct Program {
  eng::LogOwner& log() const;
};
static_assert(reachesAll<Program>(setsTheLogsSink, setsTheLogsLength));

TEST(Services, AComponentsServicesAreItsRuntimesAndALoadItAsksForWaitsForTheFramesEnd) {
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  t.rt().loadNow("empty");
  eng::SceneObject* o = t.rt().scene().create("Asker");
  eng::Component* c = o->add<eng::UiText>();
  eng::Services& services = c->rt();
  EXPECT_EQ(&services, static_cast<eng::Services*>(&t.rt()));
  EXPECT_EQ(&services.scene(), &t.rt().scene());
  EXPECT_EQ(services.screen(), t.rt().screen());

  services.requestLoad("empty");
  eng::ObjectRef asker(o);
  EXPECT_TRUE(asker) << "nothing is loaded before the frame ends";
  t.frames(1);
  EXPECT_FALSE(asker) << "the scene was loaded anew at the end of the frame";
}

}  // namespace
