// What a component reaches through rt(): the runtime's services, and none of the program's
// controls (a frame, a load at once, the screen's size), which only the program may use.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/gui/widgets.h"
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
