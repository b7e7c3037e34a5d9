// The frame's walks: a component type takes part in those of the callbacks it overrides, the
// walks keep creation order, and the scene order and the lists of components by type that they
// and the lookups read are kept and made again as the scene changes.
#include <gtest/gtest.h>

#include "engine/gui/screen_image.h"
#include "engine/render/camera.h"
#include "tests/support/probe.h"
#include "tests/support/test_runtime.h"

using testing_support::Probe;
using testing_support::TestRuntime;

namespace {

// Base for the small component types below. It overrides no callback itself, so each type's set of
// callbacks comes from its own overrides and those of its other bases. The notes go to the journal
// the Probes write to, which puts all types into one sequence.
struct Noting : eng::Component {
  std::string label;
  void note(const char* what) { Probe::journal().push_back(label + ":" + what); }
};
struct FrameOnly : Noting {
  void onFrame() override { note("frame"); }
};
struct GuiOnly : Noting {
  void onGui() override { note("gui"); }
};
struct PhysicsAndAfter : Noting {
  void onPhysicsStep() override { note("physics"); }
  void onAfterFrame() override { note("after"); }
};
// Overrides nothing, so it tests that an inherited override counts. It is also a FrameOnly, and
// lookups for FrameOnly must find it.
struct InheritsItsFrame : FrameOnly {};
// Has neither a callback nor a label, so make() does not compile for it and tests add it directly.
struct Quiet : eng::Component {};

class FrameWalks : public ::testing::Test {
 protected:
  // A fresh runtime for each test, with the types registered before the scene is loaded. The tests
  // build their objects in that scene.
  void SetUp() override {
    eng::TypeRegistry& types = t.rt().types();
    Probe::registerType(types);
    types.add<FrameOnly>("FrameOnly");
    types.add<GuiOnly>("GuiOnly");
    types.add<PhysicsAndAfter>("PhysicsAndAfter");
    types.add<InheritsItsFrame>("InheritsItsFrame");
    types.add<Quiet>("Quiet");
    t.rt().loadNow("empty");
  }
  eng::Scene& scene() { return t.rt().scene(); }
  template <class T>
  T* make(eng::SceneObject* on, const std::string& label) {
    // The label is set after add() returns, so a note written during add() would carry an empty
    // one.
    T* c = on->add<T>();
    c->label = label;
    return c;
  }
  // One frame of exactly one physics step, and what it noted.
  std::vector<std::string> frame() {
    // Drops what building the objects noted, so the result holds this frame's notes alone.
    Probe::journal().clear();
    t.frames(1, 0.02f);
    return Probe::journal();
  }

  TestRuntime t{testing_support::fixtureData("engine")};
};

TEST_F(FrameWalks, ATypeHasTheCallbacksItOrABaseOverrides) {
  using eng::FrameCallback;
  // The order inside `has` does not matter, since it is searched for each callback in turn.
  struct Case {
    const char* type;
    std::vector<FrameCallback> has;
  };
  const Case cases[] = {
      {"Probe",
       {FrameCallback::PhysicsStep, FrameCallback::Frame, FrameCallback::AfterFrame,
        FrameCallback::Gui}},
      {"FrameOnly", {FrameCallback::Frame}},
      {"GuiOnly", {FrameCallback::Gui}},
      {"PhysicsAndAfter", {FrameCallback::PhysicsStep, FrameCallback::AfterFrame}},
      {"InheritsItsFrame", {FrameCallback::Frame}},
      {"Quiet", {}},
      {"ScreenImage", {FrameCallback::Frame}},
      {"Camera", {}},
  };
  for (const Case& c : cases) {
    const eng::TypeInfo* type = t.rt().types().find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    // Goes through every callback and not just the listed ones, so a callback wrongly reported as
    // present fails too.
    for (size_t k = 0; k < eng::kFrameCallbacks; ++k) {
      bool expected = std::find(c.has.begin(), c.has.end(), FrameCallback(k)) != c.has.end();
      EXPECT_EQ(type->has(FrameCallback(k)), expected) << c.type << ", callback " << k;
    }
  }
}

// Creation order differs from scene order here: the walks follow creation order, as a walk over
// every component did, and skip only the components that have nothing to do in them.
TEST_F(FrameWalks, EachWalkVisitsTheComponentsThatAskedInCreationOrder) {
  // Scene order is First, First/Child, Second, while the components are made on First, Second and
  // Child in turn. Scene order would give the frame step as a, e, b, f; creation order gives a, b,
  // e, f.
  eng::SceneObject* first = scene().create("First");
  eng::SceneObject* second = scene().create("Second");
  eng::SceneObject* child = scene().create("Child", first);
  make<Probe>(first, "a");
  first->add<Quiet>();
  make<FrameOnly>(second, "b");
  make<GuiOnly>(child, "c");
  make<PhysicsAndAfter>(first, "d");
  make<InheritsItsFrame>(child, "e");
  make<Probe>(second, "f");
  // First frames, the physics step, the frame step, after the frame, then the two GUI passes.
  std::vector<std::string> expected = {"a:first", "f:first", "a:physics", "d:physics", "f:physics",
                                       "a:frame", "b:frame", "e:frame",   "f:frame",   "a:after",
                                       "d:after", "f:after", "a:gui",     "c:gui",     "f:gui",
                                       "a:gui",   "c:gui",   "f:gui"};
  EXPECT_EQ(frame(), expected);
  // Drops a:first and f:first, which belong to a component's first frame alone. The rest must
  // repeat exactly.
  expected.erase(expected.begin(), expected.begin() + 2);
  EXPECT_EQ(frame(), expected) << "the same again, without the first frames";
}

TEST_F(FrameWalks, ARemovedComponentLeavesTheWalksAndAShownOneComesBackInItsPlace) {
  eng::SceneObject* first = scene().create("First");
  eng::SceneObject* second = scene().create("Second");
  eng::SceneObject* third = scene().create("Third");
  make<FrameOnly>(first, "a");
  make<FrameOnly>(second, "b");
  make<FrameOnly>(third, "c");
  // Runs the walks once with all three, so the changes that follow must alter walks already in
  // use.
  frame();
  second->setActive(false);
  third->remove();
  EXPECT_EQ(frame(), (std::vector<std::string>{"a:frame"}));
  // b was made before d and must come back between a and d, not at the end as a newly made
  // component would.
  second->setActive(true);
  make<FrameOnly>(scene().create("Fourth"), "d");
  EXPECT_EQ(frame(), (std::vector<std::string>{"a:frame", "b:frame", "d:frame"}));
}

TEST_F(FrameWalks, SceneOrderFollowsEveryChangeOfTheHierarchy) {
  auto paths = [this] {
    std::vector<std::string> out;
    for (eng::SceneObject* o : scene().ordered()) out.push_back(o->path());
    return out;
  };
  eng::SceneObject* a = scene().create("A");
  eng::SceneObject* b = scene().create("B");
  eng::SceneObject* c = scene().create("C", a);
  // C was made last but comes second, because a child follows its parent before the next root.
  EXPECT_EQ(paths(), (std::vector<std::string>{"A", "A/C", "B"}));
  c->setParent(b);
  EXPECT_EQ(paths(), (std::vector<std::string>{"A", "B", "B/C"}));
  // Without a parent C becomes a root, and it goes behind the roots already there.
  c->setParent(nullptr);
  EXPECT_EQ(paths(), (std::vector<std::string>{"A", "B", "C"}));
  // A was the first root. Under C it is listed after its parent, and B moves up to the front.
  a->setParent(c);
  EXPECT_EQ(paths(), (std::vector<std::string>{"B", "C", "C/A"}));
  b->remove();
  // The order is read again after a frame has run, so this test does not fix what it holds
  // straight after remove().
  t.frames(1);
  EXPECT_EQ(paths(), (std::vector<std::string>{"C", "C/A"}));
  // The failed call must leave the kept order as it was, with no trace of the template.
  EXPECT_THROW(scene().instantiate("no_such_template", {0, 0, 0}, {1, 0, 0, 0}), eng::SceneError);
  EXPECT_EQ(paths(), (std::vector<std::string>{"C", "C/A"}));
}

std::vector<std::string> labelsOf(const std::vector<eng::Typed<FrameOnly>>& found) {
  std::vector<std::string> out;
  for (const eng::Typed<FrameOnly>& f : found) out.push_back(f.as->label);
  return out;
}

TEST_F(FrameWalks, TheComponentsOfATypeAreKeptInBothOrdersAndFollowEveryChange) {
  using Labels = std::vector<std::string>;
  eng::SceneObject* first = scene().create("First");
  eng::SceneObject* second = scene().create("Second");
  // The component on Second is made first, so the two orders differ from the start: b, a by
  // creation and a, b by scene.
  make<FrameOnly>(second, "b");
  make<FrameOnly>(first, "a");
  make<GuiOnly>(first, "not a FrameOnly");
  EXPECT_EQ(labelsOf(scene().all<FrameOnly>()), (Labels{"b", "a"}));
  EXPECT_EQ(labelsOf(scene().allInSceneOrder<FrameOnly>()), (Labels{"a", "b"}));

  make<InheritsItsFrame>(scene().create("Child", second), "c");
  // First becomes Second's last child, behind Child. Scene order turns into Second, Child, First,
  // which is b, c, a, while creation order stays b, a, c.
  first->setParent(second);
  EXPECT_EQ(labelsOf(scene().all<FrameOnly>()), (Labels{"b", "a", "c"}));
  EXPECT_EQ(labelsOf(scene().allInSceneOrder<FrameOnly>()), (Labels{"b", "c", "a"}));

  second->child("Child")->setActive(false);
  EXPECT_EQ(scene().findComponents<FrameOnly>().size(), 2u) << "a hidden one is passed over";
  EXPECT_EQ(scene().findComponents<FrameOnly>(true).size(), 3u);
  EXPECT_EQ(scene().findComponent<GuiOnly>()->label, "not a FrameOnly");
  // Takes both a and the GuiOnly, which sit on this object. c is still hidden yet stays in all(),
  // so that list holds hidden components as well. The last lookup asks for hidden ones too, so a
  // null there means gone and not merely hidden.
  first->remove();
  t.frames(1);
  EXPECT_EQ(labelsOf(scene().all<FrameOnly>()), (Labels{"b", "c"}));
  EXPECT_EQ(scene().findComponent<GuiOnly>(true), nullptr);
}

}  // namespace
