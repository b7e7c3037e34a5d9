/*
 * Checks the walking grid against a bare physics world made of boxes, without an engine or a
 * scene. The fixture lays the floor and the dividing wall, a test may add more boxes, and grid()
 * then reads the world into a new NavGrid. The order matters: a grid answers from what it read
 * when it was built, so boxes go in first, or the changed part is rebuilt afterwards. An empty way
 * is the grid's answer when there is no route.
 */
#include "kit/navigation/nav_grid.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec3;
using kit::Box;
using kit::Keepout;
using kit::NavGrid;
using kit::NavSettings;

// A 20 by 20 m yard at floor height 0, split at x = 0 by a wall from z = -10 to `gapFrom`,
// leaving a gap to the far edge.
class Yard : public ::testing::Test {
 protected:
  eng::PhysicsWorld world;
  eng::BodyId wall;
  Box area{{-10, -1, -10}, {10, 3, 10}};

  void SetUp() override {
    addBox({0, -0.5f, 0}, {10, 0.5f, 10});
    wall = addBox({0, 1.5f, -2}, {0.25f, 1.5f, 8});  // z from -10 to 6: the gap is 6 .. 10
  }
  // `half` holds half extents, so a box centred at y = -0.5 with a half height of 0.5 has its top
  // at 0.
  eng::BodyId addBox(Vec3 centre, Vec3 half) {
    eng::BodyDef def;
    def.shape = eng::BoxShape{half};
    def.position = centre;
    return world.add(def);
  }
  NavGrid grid() const { return NavGrid(world, area, 0, NavSettings{}); }
};

// Starting at 1 pairs each point with the one before it and gives 0 for an empty way or a single
// point.
float length(const std::vector<Vec3>& way) {
  float sum = 0;
  for (size_t i = 1; i < way.size(); ++i) sum += glm::distance(way[i - 1], way[i]);
  return sum;
}

TEST_F(Yard, TheFloorIsWalkableAndTheWallAndItsClearanceAreNot) {
  NavGrid g = grid();
  EXPECT_EQ(g.surface({-5, 0, 0}), 0.0f);
  // The wall's face is at x = 0.25: the first point is inside the wall, the next only 0.05 m clear
  // of it and the third a full metre clear.
  EXPECT_FALSE(g.walkable({0, 0, 0}));
  EXPECT_FALSE(g.walkable({0.3f, 0, 0})) << "the player's radius keeps it off the wall";
  EXPECT_TRUE(g.walkable({1.25f, 0, 0}));
  EXPECT_FALSE(g.walkable({30, 0, 0})) << "outside the grid";
}

TEST_F(Yard, AWayAcrossTheWallGoesRoundThroughTheGap) {
  std::vector<Vec3> way = grid().way({-5, 0, 0}, {5, 0, 0}, 0.5f);
  ASSERT_FALSE(way.empty());
  EXPECT_LT(glm::distance(way.back(), Vec3(5, 0, 0)), 0.8f);
  bool throughGap = false;
  for (const Vec3& p : way) throughGap |= std::fabs(p.x) < 0.5f && p.z > 6;
  EXPECT_TRUE(throughGap);
  // The direct line is 10 m. Going by the wall's end at (0, 6) takes two legs of about 7.8 m, some
  // 15.6 m in all, so 14 tells the two apart.
  EXPECT_GT(length(way), 14) << "round the wall's end, not through it";
}

TEST_F(Yard, StraightWalksHoldOnOneSideAndNotAcrossTheWall) {
  NavGrid g = grid();
  EXPECT_TRUE(g.straight({-5, 0, -5}, {-5, 0, 5}));
  EXPECT_FALSE(g.straight({-5, 0, 0}, {5, 0, 0}));
}

TEST_F(Yard, AClosedWallLeavesNoWayAndOpeningItIsSeenAfterARebuild) {
  eng::BodyId door = addBox({0, 1.5f, 8}, {0.25f, 1.5f, 2});
  NavGrid g = grid();
  EXPECT_TRUE(g.way({-5, 0, 0}, {5, 0, 0}, 0.5f).empty());
  world.remove(door);
  EXPECT_TRUE(g.way({-5, 0, 0}, {5, 0, 0}, 0.5f).empty()) << "the grid reads the world when told";
  // The box reaches past the door on the yard's side, because cells beside it were closed by its
  // clearance as well as those under it.
  g.rebuild(Box{{-1, -1, 5}, {1, 3, 10}});
  EXPECT_FALSE(g.way({-5, 0, 0}, {5, 0, 0}, 0.5f).empty());
}

TEST_F(Yard, WaysKeepOutOfKeepouts) {
  NavGrid g = grid();
  // The circle lies across the middle of the direct line, so the way has to bend round it.
  std::vector<Keepout> keepouts{{{-5, 0, 0}, 1.5f}};
  std::vector<Vec3> way = g.way({-5, 0, -5}, {-5, 0, 5}, 0.5f, keepouts);
  ASSERT_FALSE(way.empty());
  for (const Vec3& p : way) EXPECT_GE(glm::distance(p, Vec3(-5, 0, 0)), 1.5f);
  EXPECT_FALSE(g.straight({-5, 0, -5}, {-5, 0, 5}, keepouts));
}

TEST_F(Yard, AStepIsClimbedAndALedgeIsNot) {
  addBox({-5, 0.15f, -7}, {1.5f, 0.15f, 1.5f});  // 0.3 m high
  addBox({5, 0.5f, -7}, {1.5f, 0.5f, 1.5f});     // 1 m high
  NavGrid g = grid();
  EXPECT_NEAR(*g.surface({-5, 0, -7}), 0.3f, 1e-3);
  EXPECT_FALSE(g.way({-5, 0, -3}, {-5, 0, -7}, 0.3f).empty());
  EXPECT_NEAR(*g.surface({5, 0, -7}), 1.0f, 1e-3);
  // Both tops have a surface of their own; what differs is whether a way leads up from the floor.
  EXPECT_TRUE(g.way({5, 0, -3}, {5, 0, -7}, 0.3f).empty());
}

TEST_F(Yard, UnderALowRoofThereIsNoRoomAndUnderAHighOneThereIs) {
  // The undersides are at 1.2 m and 2.4 m, one too low to stand under and the other high enough.
  addBox({-5, 1.3f, 5}, {1.5f, 0.1f, 1.5f});
  addBox({5, 2.5f, 5}, {1.5f, 0.1f, 1.5f});
  NavGrid g = grid();
  EXPECT_NEAR(*g.surface({-5, 0, 5}), 1.4f, 1e-3) << "only the low roof's top has room";
  EXPECT_TRUE(g.way({-5, 0, 1}, {-5, 0, 5}, 0.3f).empty());
  EXPECT_EQ(g.surface({5, 0, 5}), 0.0f) << "the floor under it, nearest the grid's floor";
  EXPECT_FALSE(g.way({5, 0, 1}, {5, 0, 5}, 0.3f).empty());
}

TEST_F(Yard, TheNearestWalkablePointIsFoundWithinReachOnly) {
  NavGrid g = grid();
  std::optional<Vec3> near = g.nearestWalkable({0, 0, 0}, 2);
  ASSERT_TRUE(near);
  EXPECT_TRUE(g.walkable(*near));
  // The wall's own clearance covers everything this close to its middle; x = 0.3 was already
  // refused above.
  EXPECT_FALSE(g.nearestWalkable({0, 0, 0}, 0.3f));
}

}  // namespace
