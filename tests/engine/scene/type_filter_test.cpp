// componentAs<T> answers as dynamic_cast does, for every component and kind asked about, and
// what it learns about a type stays with the registry of that type's runtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/type_filter.h"
#include "tests/support/probe.h"
#include "tests/support/test_runtime.h"

namespace {

using testing_support::Probe;
using testing_support::TestRuntime;

// Types of the test's own, some of them colliders and some drawn, registered in a different
// order by each runtime below so that a later runtime's types may sit where an earlier
// runtime's other types were.
struct Crate : eng::BoxCollider {
  static void describe(eng::Describe<Crate>&) {}
};
struct Marker : eng::Component {};
struct Banner : eng::UiText {
  static void describe(eng::Describe<Banner>&) {}
};
struct Beacon : eng::Component, eng::Drawable {
  void draw(eng::Gui&) const override {}
};

template <class T>
void expectAsCast(const std::vector<eng::Component*>& components, const std::string& kind) {
  for (eng::Component* c : components)
    EXPECT_EQ(eng::componentAs<T>(c), dynamic_cast<T*>(c)) << c->type().name << " as " << kind;
}

// Twice over: the first answer is worked out, the second is the one kept.
void expectEveryAnswerAsCast(const std::vector<eng::Component*>& components) {
  for (int pass = 0; pass < 2; ++pass) {
    expectAsCast<eng::Collider>(components, "Collider");
    expectAsCast<eng::BoxCollider>(components, "BoxCollider");
    expectAsCast<eng::Drawable>(components, "Drawable");
    expectAsCast<eng::Widget>(components, "Widget");
    expectAsCast<eng::UiText>(components, "UiText");
    expectAsCast<Probe>(components, "Probe");
    expectAsCast<Crate>(components, "Crate");
    expectAsCast<Beacon>(components, "Beacon");
  }
}

using Registration = std::function<void(eng::TypeRegistry&)>;
const std::vector<Registration> kOwnTypes = {
    [](eng::TypeRegistry& r) { r.add<Crate>("Crate"); },
    [](eng::TypeRegistry& r) { r.add<Marker>("Marker"); },
    [](eng::TypeRegistry& r) { r.add<Banner>("Banner"); },
    [](eng::TypeRegistry& r) { r.add<Beacon>("Beacon"); },
    [](eng::TypeRegistry& r) { Probe::registerType(r); },
};

// One component of every type the runtime knows that the test asks about.
std::vector<eng::Component*> oneOfEach(TestRuntime& t) {
  eng::SceneObject* o = t.rt().scene().create("Holder");
  return {o->add<eng::BoxCollider>(),
          o->add<eng::SphereCollider>(),
          o->add<eng::UiText>(),
          o->add<eng::UiButton>(),
          o->add<eng::Camera>(),
          o->add<Probe>(),
          o->add<Crate>(),
          o->add<Marker>(),
          o->add<Banner>(),
          o->add<Beacon>()};
}

TEST(ComponentAs, AnswersAsDynamicCastInEachOfRuntimesMadeOneAfterAnother) {
  for (int round = 0; round < 4; ++round) {
    TestRuntime t{testing_support::fixtureData("engine")};
    std::vector<Registration> order = kOwnTypes;
    if (round % 2) std::reverse(order.begin(), order.end());
    std::rotate(order.begin(), order.begin() + round % order.size(), order.end());
    for (const Registration& add : order) add(t.rt().types());
    t.rt().loadNow("empty");
    SCOPED_TRACE("runtime " + std::to_string(round));
    expectEveryAnswerAsCast(oneOfEach(t));
  }
}

TEST(ComponentAs, AnswersAsDynamicCastInTwoRuntimesAtOnce) {
  TestRuntime a{testing_support::fixtureData("engine")}, b{testing_support::fixtureData("engine")};
  for (const Registration& add : kOwnTypes) add(a.rt().types());
  for (auto add = kOwnTypes.rbegin(); add != kOwnTypes.rend(); ++add) (*add)(b.rt().types());
  a.rt().loadNow("empty");
  b.rt().loadNow("empty");
  std::vector<eng::Component*> inA = oneOfEach(a), inB = oneOfEach(b);
  expectEveryAnswerAsCast(inA);
  expectEveryAnswerAsCast(inB);
  EXPECT_NE(&inA[0]->type(), &inB[0]->type()) << "each runtime describes its types itself";
}

}  // namespace
