// Objects and components through a frame: creation, activity, removal, references.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/probe.h"
#include "tests/support/test_runtime.h"

using testing_support::Probe;
using testing_support::TestRuntime;

namespace {

// Each test starts from a freshly loaded "probes" scene and a cleared journal. The journal is one
// static list that probes write "label:callback" lines to, so tests count lines there as well as
// reading fields on a probe. Probe has to be registered before the load, because the scene file
// names it as a component type, and the journal is cleared before the load so that the creation
// lines of the load itself are kept.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::registerType(t.rt().types());
    Probe::journal().clear();
    t.rt().loadNow("probes");
  }
  eng::Scene& scene() { return t.rt().scene(); }
  Probe* probe(const std::string& path) { return scene().find(path)->get<Probe>(); }

  TestRuntime t{testing_support::fixtureData("engine")};
};

// No frame has run since the load, so this one also carries the first-frame callback. Its 0.02 s
// is exactly one physics step at 50 steps a second, which is why "physics" is expected once. The
// raised event is delivered at the head of the frame, and "gui" comes once for each pass.
TEST_F(Lifecycle, CallbacksOfOneFrameComeInTheDocumentedOrder) {
  Probe::journal().clear();
  t.rt().lifecycle().raise(eng::AppEvent::Background);
  t.frames(1, 0.02f);
  std::vector<std::string> root;
  // Other probes write to the same journal, so only Root's lines are kept, cut after the five
  // characters of "root:".
  for (const std::string& l : Probe::journal())
    if (l.starts_with("root:")) root.push_back(l.substr(5));
  std::vector<std::string> expected = {"focuslost", "first", "physics", "frame",
                                       "after",     "gui",   "gui"};
  EXPECT_EQ(root, expected);
}

// Hidden is an inactive object, so it is not even created, while Other has a disabled component on
// an active object. The child's count of 3 shows that frames really ran.
TEST_F(Lifecycle, AHiddenObjectAndADisabledComponentRunNothing) {
  t.frames(3);
  EXPECT_EQ(Probe::count("hidden:create"), 0);
  EXPECT_EQ(Probe::count("hidden:frame"), 0);
  EXPECT_EQ(Probe::count("other:frame"), 0);
  EXPECT_EQ(Probe::count("child:frame"), 3);
}

// The child's own active flag is not touched; it stops because its parent does. Its second enable
// line is the showing, the first came with the load.
TEST_F(Lifecycle, HidingAParentSilencesItsChildrenUntilShownAgain) {
  t.frames(1);
  scene().find("Root")->setActive(false);
  t.frames(2);
  EXPECT_EQ(probe("Root/Child")->frames, 1);
  EXPECT_EQ(Probe::count("child:disable"), 1);
  scene().find("Root")->setActive(true);
  t.frames(1);
  EXPECT_EQ(probe("Root/Child")->frames, 2);
  EXPECT_EQ(Probe::count("child:create"), 1) << "creation happens once";
  EXPECT_EQ(Probe::count("child:enable"), 2);
}

// Creation happens inside setActive, before another frame runs; the first-frame callback waits for
// the next frame.
TEST_F(Lifecycle, ShowingAHiddenObjectCreatesItThen) {
  t.frames(1);
  scene().find("Root/Hidden")->setActive(true);
  EXPECT_EQ(Probe::count("hidden:create"), 1);
  t.frames(1);
  EXPECT_EQ(Probe::count("hidden:first"), 1);
  EXPECT_EQ(probe("Root/Hidden")->frames, 1);
}

// References are taken beside the raw pointer because the pointer may be used only until the frame
// that completes the removal has ended. The active count drops from 3 to 1 at once, since Root and
// its child are no longer counted while they wait to leave.
TEST_F(Lifecycle, RemovalTakesEffectAtTheEndOfTheFrameAndReferencesGoAbsent) {
  eng::SceneObject* root = scene().find("Root");
  eng::ObjectRef rootRef(root);
  eng::ObjectRef childRef(scene().find("Root/Child"));
  eng::Ref<Probe> childProbe(probe("Root/Child"));
  t.frames(1);

  root->remove();
  EXPECT_TRUE(rootRef) << "the object stays until the frame ends";
  EXPECT_TRUE(root->removalPending());
  EXPECT_EQ(scene().countActiveWithType("Probe"), 1)
      << "Root is leaving; Other's object stays active";
  t.frames(1);

  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef) << "children leave with their parent";
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(scene().find("Root"), nullptr);
  EXPECT_EQ(Probe::count("child:removed"), 1);
}

// A handle matched by its slot alone would now name the fresh object, so the old one must stay
// absent even with a new object in place.
TEST_F(Lifecycle, AReferenceToARemovedObjectStaysAbsentWhenItsSlotIsReused) {
  eng::SceneObject* child = scene().find("Root/Child");
  eng::ObjectRef stale(child);
  child->remove();
  t.frames(1);
  eng::SceneObject* fresh = scene().create("Fresh");
  EXPECT_FALSE(stale);
  EXPECT_NE(stale.get(), fresh);
}

// Spawner makes its object on its first onFrame and keeps the pointer, so the second frame does
// not make another. The new probe gets nothing in the frame that made it, then its first-frame and
// frame callbacks together in the next.
TEST_F(Lifecycle, AnObjectMadeDuringAFrameStartsInTheNextOne) {
  struct Spawner : eng::Component {
    void onFrame() override {
      if (!made) made = object().scene().create("Made");
      if (made && !made->get<Probe>()) made->add<Probe>()->label = "made";
    }
    eng::SceneObject* made = nullptr;
  };
  t.rt().types().add<Spawner>("Spawner");
  scene().find("Root")->add<Spawner>();
  t.frames(1);
  EXPECT_EQ(Probe::count("made:frame"), 0);
  t.frames(1);
  EXPECT_EQ(Probe::count("made:first"), 1);
  EXPECT_EQ(Probe::count("made:frame"), 1);
}

// The return value is the number of components reached, and an unknown name gives 0 rather than an
// error. Going upwards, the child answers first and then the two probes on Root, making 3.
TEST_F(Lifecycle, MessagesByNameReachEveryComponentThatHasTheOperation) {
  eng::SceneObject* root = scene().find("Root");
  root->add<Probe>()->label = "second";
  EXPECT_EQ(root->send("ping"), 2);
  EXPECT_EQ(Probe::count("root:ping") + Probe::count("second:ping"), 2);
  EXPECT_EQ(root->send("noSuchOperation"), 0);

  Probe::journal().clear();
  EXPECT_EQ(scene().find("Root/Child")->sendUpwards("ping"), 3) << "child, then both on Root";
  EXPECT_EQ(Probe::journal().front(), "child:ping");

  scene().find("Root/Child")->send("hit", 4);
  EXPECT_EQ(probe("Root/Child")->hits, 4);
}

// The single ping comes from callOperation alone, as the send before it reached nothing.
TEST_F(Lifecycle, AMessageSkipsHiddenComponentsButABoundCallReachesThem) {
  eng::SceneObject* hidden = scene().find("Root/Hidden");
  EXPECT_EQ(hidden->send("ping"), 0);
  EXPECT_EQ(hidden->callOperation("ping"), 1);
  EXPECT_EQ(probe("Root/Hidden")->pings, 1);
}

// The order is depth first, a parent before its children and siblings as listed. A lookup by name
// finds Hidden although it is inactive.
TEST_F(Lifecycle, LookupsFollowSceneOrder) {
  EXPECT_EQ(scene().findWithType("Probe")->path(), "Root");
  EXPECT_EQ(scene().findByName("Hidden")->path(), "Root/Hidden");
  EXPECT_EQ(scene().activeWithTag("Marker").size(), 1u);
  EXPECT_EQ(scene().countActiveWithType("Probe"), 3)
      << "all but Hidden: a disabled component counts";
  std::vector<std::string> order;
  for (eng::SceneObject* o : scene().ordered()) order.push_back(o->path());
  EXPECT_EQ(order, (std::vector<std::string>{"Root", "Root/Child", "Root/Hidden", "Other"}));
}

// loadNow finishes the teardown before it returns, so the reference is absent without a frame in
// between.
TEST_F(Lifecycle, LoadingASceneTearsDownTheOldOne) {
  eng::ObjectRef root(scene().find("Root"));
  t.rt().loadNow("empty");
  EXPECT_FALSE(root);
  EXPECT_EQ(Probe::count("root:removed"), 1);
  EXPECT_EQ(t.rt().scene().name(), "empty");
  EXPECT_EQ(t.rt().scene().number(), 0);
}

// A turn of 90 degrees about y takes the child's local +z to +x, so (0,0,1) becomes (1,0,0) and,
// with the parent at (10,0,0), lands at (11,0,0). Setting a world position must undo the same
// parent transform to find the local one.
TEST_F(Lifecycle, AWorldPlacementFollowsTheParents) {
  eng::SceneObject* root = scene().find("Root");
  eng::SceneObject* child = scene().find("Root/Child");
  root->local().position = {10, 0, 0};
  root->local().rotation = eng::quatFromEulerDegrees({0, 90, 0});
  child->local().position = {0, 0, 1};
  eng::Vec3 p = child->worldPosition();
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  child->setWorldPosition({10, 5, 0});
  EXPECT_NEAR(child->worldPosition().y, 5, 1e-5);
}

}  // namespace
