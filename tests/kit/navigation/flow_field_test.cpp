// The flow field over a yard split by a wall with a gap, and the grid of points a crowd keeps
// apart by.
#include "kit/navigation/flow_field.h"

#include <gtest/gtest.h>

#include <set>

#include "kit/navigation/spatial_grid.h"

namespace {

using eng::Vec3;

class SplitYard : public ::testing::Test {
 protected:
  eng::PhysicsWorld world;
  kit::Box area{{-10, -1, -10}, {10, 3, 10}};

  void SetUp() override {
    addBox({0, -0.5f, 0}, {10, 0.5f, 10});
    addBox({0, 1.5f, -2}, {0.25f, 1.5f, 8});  // x = 0, z from -10 to 6: the gap is 6 .. 10
  }
  void addBox(Vec3 centre, Vec3 half) {
    eng::BodyDef def;
    def.shape = eng::BoxShape{half};
    def.position = centre;
    world.add(def);
  }
  int cell(const kit::NavGrid& grid, Vec3 at) { return *grid.cellAt(at); }
};

// Walking head to head from one side, the field leads through the gap and ends at the goal.
TEST_F(SplitYard, TheWayFromAcrossTheWallGoesThroughTheGap) {
  kit::NavGrid grid(world, area, 0, {});
  kit::FlowField field;
  Vec3 goal(5, 0, -5), at(-5, 0, -5);
  field.aim(grid, goal, 0);
  bool passedGap = false;
  for (int steps = 0; steps < 40; ++steps) {
    int here = cell(grid, at);
    ASSERT_TRUE(field.reaches(here));
    kit::FlowField::Heading heading = field.heading(grid, here);
    if (heading.goal) break;
    ASSERT_TRUE(grid.straight(at, heading.point)) << "never through the wall";
    if (at.x < 0 && heading.point.x >= 0) {
      float crossing = at.z + (heading.point.z - at.z) * (-at.x / (heading.point.x - at.x));
      passedGap = crossing > 6;
    }
    at = heading.point;
  }
  EXPECT_TRUE(passedGap);
  EXPECT_LT(glm::distance(at, goal), 4.5f) << "the goal in sight at the end";
}

TEST_F(SplitYard, SearchesOnlyWhenTheGoalEntersAnotherGoalCellOrTheGridIsRebuilt) {
  kit::NavGrid grid(world, area, 0, {});
  kit::FlowField field;
  field.aim(grid, {4.1f, 0, -5.9f}, 0);
  field.aim(grid, {5.9f, 0, -4.1f}, 0);
  EXPECT_EQ(field.searches(), 1) << "the same goal cell";
  field.aim(grid, {6.1f, 0, -4.1f}, 0);
  EXPECT_EQ(field.searches(), 2);
  field.aim(grid, {6.1f, 0, -4.1f}, 1);
  EXPECT_EQ(field.searches(), 3) << "the grid was rebuilt";
}

TEST_F(SplitYard, AClosedYardIsNotReachedNorIsAnythingFromAGoalOffTheGrid) {
  addBox({0, 1.5f, 8}, {0.25f, 1.5f, 2});  // the gap closed
  kit::NavGrid grid(world, area, 0, {});
  kit::FlowField field;
  field.aim(grid, {5, 0, -5}, 0);
  EXPECT_TRUE(field.reaches(cell(grid, {5, 0, 5})));
  EXPECT_FALSE(field.reaches(cell(grid, {-5, 0, -5})));
  field.aim(grid, {30, 0, 30}, 0);  // off the grid: no walkable cell near enough
  EXPECT_FALSE(field.reaches(cell(grid, {5, 0, 5})));
}

// A place that is not finite, or far past any map, is on no cell, and no way leads to it.
TEST_F(SplitYard, PlacesThatAreNotFiniteOrFarOffLieOnNoCell) {
  kit::NavGrid grid(world, area, 0, {});
  kit::FlowField field;
  for (Vec3 nowhere : {Vec3(NAN, 0, NAN), Vec3(INFINITY, 0, -INFINITY), Vec3(-3e38f, 0, 3e38f)}) {
    SCOPED_TRACE(testing::Message() << nowhere.x << ", " << nowhere.z);
    EXPECT_FALSE(grid.cellAt(nowhere));
    EXPECT_FALSE(grid.nearestWalkable(nowhere, 2));
    field.aim(grid, nowhere, 0);
    EXPECT_FALSE(field.reaches(cell(grid, {5, 0, 5})));
  }
}

// Against every pair of a scatter of points, including cells that share a bucket.
TEST(SpatialGrid, FindsExactlyThePointsWithinTheDistanceEachOnce) {
  kit::SpatialGrid grid(1);
  std::vector<Vec3> points;
  for (int i = 0; i < 300; ++i)
    points.push_back({std::fmod(i * 7.31f, 40.0f) - 20, 0, std::fmod(i * 3.77f, 30.0f) - 15});
  for (const Vec3& p : points) grid.add(&p, p);
  grid.file();
  // The widest reaches cover the whole scatter and end as soon as the narrow ones.
  for (float within : {0.5f, 1.0f, 2.5f, 1e6f, 1e30f}) {
    for (const Vec3& p : points) {
      std::multiset<const void*> found;
      grid.near(p, within, [&](const kit::SpatialGrid::Body& b) { found.insert(b.who); });
      std::multiset<const void*> expected;
      for (const Vec3& q : points)
        if (std::hypot(p.x - q.x, p.z - q.z) <= within) expected.insert(&q);
      ASSERT_EQ(found, expected) << "around " << p.x << ", " << p.z << " within " << within;
    }
  }
  for (Vec3 nowhere : {Vec3(1e7f, 0, 0), Vec3(NAN, 0, NAN), Vec3(-1e38f, 0, 1e38f)}) {
    int found = 0;
    grid.near(nowhere, 3, [&](const kit::SpatialGrid::Body&) { ++found; });
    EXPECT_EQ(found, 0) << "round " << nowhere.x << ", " << nowhere.z;
  }
  grid.file();
  int left = 0;
  grid.near({0, 0, 0}, 100, [&](const kit::SpatialGrid::Body&) { ++left; });
  EXPECT_EQ(left, 0) << "filing anew drops what was filed before";
}

}  // namespace
