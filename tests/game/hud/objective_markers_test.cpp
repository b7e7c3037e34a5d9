// The objective markers on mode 2's map, on a phone's shape: where a marker goes for a point in
// sight, behind or beside the camera (on the ring round the crosshair), and which targets get
// one as the map goes on.
#include "game/hud/ObjectiveMarkers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "game/state/selectionLevel.h"
#include "tests/support/test_runtime.h"

namespace {

class Markers : public ::testing::Test {
 protected:
  void SetUp() override {
    t.rt().setScreen({2400, 1080});
    t.rt().setSafeArea({120, 0, 120, 0});
    selectionLevel::currentlvl(t.rt()) = 1;
    t.rt().loadNow("level2");
    t.frames(2);
    markers = t.rt().scene().find("Canvas/Gameplay/Markers")->get<ObjectiveMarkers>();
    eng::SceneObject& eye = eng::mainCamera(t.rt().scene())->object();
    from = eye.worldPosition();
    ahead = eye.worldRotation() * eng::Vec3(0, 0, 1);
    right = eye.worldRotation() * eng::Vec3(1, 0, 0);
  }
  // The markers drawn in each tint.
  int drawn(eng::Color tint) {
    int n = 0;
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      n += item.image == markers->texture && item.color == tint;
    return n;
  }
  // Where a point stands against the ring: 1 on it.
  float onRing(eng::Vec2 at) {
    eng::Vec2 radii = markers->ring * t.rt().layout().scale();
    return glm::length((at - eng::Vec2(1200, 540)) / radii);
  }

  testing_support::TestRuntime t;
  ObjectiveMarkers* markers = nullptr;
  eng::Vec3 from, ahead, right;
};

TEST_F(Markers, APointInSightIsMarkedWhereItIsPointingDownAtIt) {
  auto mark = markers->place(from + ahead * 10.0f);
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->inSight);
  EXPECT_NEAR(mark->at.x, 1200, 1);
  EXPECT_NEAR(mark->at.y, 540, 1);
  EXPECT_FLOAT_EQ(mark->degrees, 180);
}

TEST_F(Markers, APointOutOfSightIsMarkedOnTheRingOnItsSide) {
  struct Case {
    const char* where;
    eng::Vec3 point;
    bool onRight, onBottom;
  };
  for (Case c : {Case{"behind", from - ahead * 10.0f, false, true},
                 Case{"far right", from + right * 10.0f + ahead * 0.5f, true, false},
                 Case{"behind on the left", from - ahead * 10.0f - right * 6.0f, false, false}}) {
    SCOPED_TRACE(c.where);
    auto mark = markers->place(c.point);
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->inSight);
    EXPECT_NEAR(onRing(mark->at), 1, 1e-4) << mark->at.x << "," << mark->at.y;
    EXPECT_EQ(mark->at.x > 1200, c.onRight);
    if (c.onBottom) {
      EXPECT_NEAR(mark->at.y, 540 + markers->ring.y * t.rt().layout().scale(), 0.5f);
      EXPECT_FLOAT_EQ(mark->degrees, 180) << "pointing down: turn round";
    }
  }
}

TEST_F(Markers, TheNotesAndTheNamedZombiesOutAreMarkedAndTheGateOnceItOpens) {
  EXPECT_EQ(drawn(ObjectiveMarkers::kNote), 2);
  EXPECT_EQ(drawn(ObjectiveMarkers::kZombie), 8) << "the butcher and zom11 are still to come";
  EXPECT_EQ(drawn(ObjectiveMarkers::kPlace), 0) << "the gate is shut";
  t.rt().scene().find("Named/zom8")->remove();
  t.frames(2);
  EXPECT_EQ(drawn(ObjectiveMarkers::kPlace), 1) << "the gate opened";
  EXPECT_EQ(drawn(ObjectiveMarkers::kZombie), 8);
}

}  // namespace
