// Colliders in a running scene: bodies follow their objects, triggers report to components.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Sits on Zone, so each name it keeps is an object that entered Zone's box. The list keeps order
// and repeats, which lets a test tell one entry from two.
struct EntryLog : eng::Component {
  std::vector<std::string> entered;
  void onTriggerEntered(eng::SceneObject& other) override { entered.push_back(other.name()); }
};

class Colliders : public ::testing::Test {
 protected:
  void SetUp() override {
    t.rt().types().add<EntryLog>("EntryLog");
    t.rt().loadNow("empty");
    eng::Scene& s = t.rt().scene();
    zone = s.create("Zone");
    zone->local().position = {0, 0, 0};
    auto* box = zone->add<eng::BoxCollider>();
    (void)box;
    log = zone->add<EntryLog>();
    walker = s.create("Walker");
    walker->local().position = {5, 0, 0};
    // An object is active when created, so it has to be switched off before the collider is added;
    // otherwise moving would be set after the body had joined.
    walker->setActive(false);  // joins the world once it is set up, as a scene file's would
    walker->add<eng::SphereCollider>()->moving = true;
    walker->setActive(true);
  }
  void makeTrigger() {
    // Fields are read before a collider joins the world, as a scene file sets them.
    zone->setActive(false);
    zone->get<eng::BoxCollider>()->isTrigger = true;
    zone->setActive(true);
  }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::SceneObject* zone = nullptr;
  eng::SceneObject* walker = nullptr;
  EntryLog* log = nullptr;
};

TEST_F(Colliders, ATriggerEnteredOnceReportsOnceAndAgainAfterLeaving) {
  makeTrigger();
  t.frames(3);
  walker->local().position = {0.2f, 0, 0};
  // Ten frames inside must still give a single entry, as staying is not entering.
  t.frames(10);
  EXPECT_EQ(log->entered, std::vector<std::string>{"Walker"});
  walker->local().position = {5, 0, 0};
  // Leaving is seen only when frames run with the walker outside. Without them the jump back in
  // would look like an unbroken stay and the second entry would be missing.
  t.frames(3);
  walker->local().position = {0, 0, 0};
  t.frames(3);
  EXPECT_EQ(log->entered.size(), 2u);
}

TEST_F(Colliders, AHiddenColliderIsOutOfTheWorldAndARayFindsTheNearest) {
  t.frames(1);
  auto hit = t.rt().physics().rayCast({-10, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(eng::objectOfUser(t.rt().scene().slots(), hit->user), zone);
  // From x = -10 to the near face at x = -0.5 is 9.5, so a box with no size set is one unit wide.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3);
  // No frame runs between this and the next ray, so hiding has to take the body out of the world
  // at once.
  zone->setActive(false);
  hit = t.rt().physics().rayCast({-10, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(eng::objectOfUser(t.rt().scene().slots(), hit->user), walker);
}

TEST_F(Colliders, ARemovedObjectLeavesTheWorld) {
  t.frames(1);
  // Compared with the count before, so that the test does not depend on what else the world holds.
  size_t before = t.rt().physics().size();
  walker->remove();
  t.frames(1);
  EXPECT_EQ(t.rt().physics().size(), before - 1);
}

}  // namespace
