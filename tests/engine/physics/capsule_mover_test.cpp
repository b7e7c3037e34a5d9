// moveCapsule against a real PhysicsWorld, and against a hand-made floor where exact numbers
// matter.
//
//   FlatFloor    a CollisionQueries fake: the plane y = 0, worked out by hand
//   MoverTest    a PhysicsWorld with a large floor whose top is y = 0, and a run() helper
//   tests        walking, standing, slopes, walls, speed, ledges, falling, standing up
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kRadius = 0.4f;

class FlatFloor : public CollisionQueries {
 public:
  // Sweeps between capsule centres and ignores the mask and the excluded body. For a 1.8 m capsule
  // going from y = 1.4 to y = 0.4, the drop is 1, the bottom starts at 1.4 - 0.9 = 0.5, and the
  // hit comes at fraction 0.5 with the centre at 0.9.
  std::optional<SweepHit> sweepCapsule(const CapsuleShape& shape, Vec3 from, Vec3 to, uint32_t,
                                       BodyId) const override {
    float drop = from.y - to.y;
    if (drop <= 0) return std::nullopt;  // along the floor or away from it
    // A capsule cannot be shorter than its two round ends, so a height below the diameter counts
    // as a sphere.
    float bottom = from.y - std::max(shape.height, 2 * shape.radius) / 2;
    // A capsule already touching the floor or below it gives a negative or zero fraction, reported
    // as a hit at the very start.
    float fraction = std::max(0.0f, bottom / drop);
    if (fraction > 1) return std::nullopt;
    Vec3 centre = from + (to - from) * fraction;
    return SweepHit{fraction, {0, 1, 0}, {centre.x, 0, centre.z}, 0};
  }
};

// The position is the foot of the capsule, not its centre, so y = 0 means standing on the floor.
CapsuleState standingAt(Vec3 foot) {
  CapsuleState state;
  state.position = foot;
  state.grounded = true;
  return state;
}

MoveInput walking(Vec3 velocity, float dt = kDt) {
  MoveInput input;
  input.desiredVelocity = velocity;
  input.dt = dt;
  input.radius = kRadius;
  return input;
}

class MoverTest : public ::testing::Test {
 protected:
  void SetUp() override { addBox({0, -0.5f, 0}, {100, 0.5f, 100}); }

  BodyId addBox(Vec3 centre, Vec3 half, Quat rotation = Quat(1, 0, 0, 0)) {
    BodyDef def;
    def.shape = BoxShape{half};
    def.position = centre;
    def.rotation = rotation;
    return world_.add(def);
  }

  // The same input goes into each step, so a one-off such as a jump would be asked for again every
  // time; the fall test keeps its own loop for that reason.
  CapsuleState run(CapsuleState state, const MoveInput& input, int steps) {
    for (int i = 0; i < steps; ++i) state = moveCapsule(state, input, world_, settings_);
    return state;
  }

  PhysicsWorld world_;
  MoverSettings settings_;
};

TEST_F(MoverTest, WalksOnAFloorWithoutSinkingOrDrifting) {
  CapsuleState state = standingAt({0, 0, 0});
  for (int i = 0; i < 120; ++i) {
    state = moveCapsule(state, walking({3, 0, 0}), world_, settings_);
    ASSERT_TRUE(state.grounded) << "step " << i;
    // Checked at each step, so that a dip or hop on the way cannot hide behind a good final
    // height.
    ASSERT_NEAR(state.position.y, 0, 1e-4f) << "step " << i;
  }
  // 120 steps of 1/60 s are 2 s, and 2 s at 3 m/s make 6 m.
  EXPECT_NEAR(state.position.x, 6, 1e-3f);
  EXPECT_NEAR(state.position.z, 0, 1e-5f);
  EXPECT_NEAR(state.velocity.x, 3, 1e-5f);
}

TEST_F(MoverTest, StandsExactlyStillOnFlatGround) {
  CapsuleState start = standingAt({2, 0, -1});
  CapsuleState state = run(start, walking({0, 0, 0}), 300);
  // Compared exactly, not nearly: even a tiny drift per step would add up over 300 steps.
  EXPECT_EQ(state.position, start.position);
  EXPECT_TRUE(state.grounded);
  EXPECT_FALSE(state.landed);
}

struct SlopeCase {
  float degrees;
  bool holds;
};

TEST_F(MoverTest, RestsStillOnSlopesUpToTheMaxAngleAndSlidesDownSteeperOnes) {
  const SlopeCase cases[] = {{10, true}, {30, true}, {44, true}, {55, false}, {70, false}};
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(c.degrees);
    // A world of its own, because the fixture's floor at y = 0 would cut across the slope and
    // catch a sliding capsule.
    PhysicsWorld world;
    // A slope through the origin, running down towards -x.
    Quat tilt = glm::angleAxis(glm::radians(c.degrees), Vec3(0, 0, 1));
    Vec3 normal = tilt * Vec3(0, 1, 0);
    // The horizontal part of a slope's normal points the way the slope descends, here towards -x.
    Vec3 downhill = glm::normalize(Vec3(normal.x, 0, normal.z));
    BodyDef def;
    def.shape = BoxShape{{20, 0.5f, 20}};
    // Moves the box back by its half thickness along the normal, so that its upper face passes
    // through the origin.
    def.position = -normal * 0.5f;
    def.rotation = tilt;
    world.add(def);
    // Dropped from just above, so that it has to find the slope for itself.
    Vec3 bottomCentre = normal * (kRadius + 2 * settings_.skinWidth);
    CapsuleState state;
    state.position = bottomCentre - Vec3(0, kRadius, 0);
    // Ten steps to come to rest; only what happens after that is measured.
    for (int i = 0; i < 10; ++i) state = moveCapsule(state, walking({0, 0, 0}), world, settings_);
    CapsuleState settled = state;
    for (int i = 0; i < 300; ++i) state = moveCapsule(state, walking({0, 0, 0}), world, settings_);

    if (c.holds) {
      EXPECT_TRUE(settled.grounded);
      EXPECT_NEAR(settled.groundNormal.y, normal.y, 1e-3f);
      // No creeping at all is allowed over the next 300 steps, which are 5 s.
      EXPECT_EQ(state.position, settled.position);
    } else {
      EXPECT_FALSE(state.grounded);
      // A slide must show both a loss of height and a movement downhill. Height alone would also
      // be lost by falling through the slope.
      EXPECT_LT(state.position.y, settled.position.y - 1);
      EXPECT_GT(glm::dot(state.position - settled.position, downhill), 1)
          << "down the slope, not through it";
    }
  }
}

TEST_F(MoverTest, SlidesAlongAWallKeepingTheMotionAlongIt) {
  addBox({0, 1, 1.5f}, {50, 1, 0.5f});  // face at z = 1
  const float speed = 4;
  for (float degrees : {20.0f, 45.0f, 70.0f}) {
    SCOPED_TRACE(degrees);
    float a = glm::radians(degrees);
    Vec3 velocity = speed * Vec3(std::cos(a), 0, std::sin(a));
    CapsuleState state = run(standingAt({0, 0, 0}), walking(velocity), 120);

    // 2 s of the full speed along the wall. At 45 degrees that is 4 * 0.707 = 2.83 m/s, so about
    // 5.66 m; being pressed against the wall must cost none of it.
    EXPECT_NEAR(state.position.x, velocity.x * 2, 1e-3f);
    // The capsule's axis stops one radius short of the face, at z = 0.6 at most, and no further
    // back than two skin widths.
    EXPECT_LE(state.position.z, 1 - kRadius);
    EXPECT_GE(state.position.z, 1 - kRadius - 2 * settings_.skinWidth);
    EXPECT_NEAR(state.velocity.x, velocity.x, 1e-4f);
    // The input still asks for motion into the wall, but the state reports what was really done.
    EXPECT_NEAR(state.velocity.z, 0, 1e-4f);
    EXPECT_TRUE(state.grounded);
  }
}

TEST_F(MoverTest, WalksUpRampsUpToTheMaxAngleButNotSteeperOnes) {
  for (float degrees : {20.0f, 60.0f}) {
    SCOPED_TRACE(degrees);
    // Rising towards +x from the floor at x = 1.
    Quat tilt = glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
    // Puts the middle of the ramp's upper face at (1, 0, 0), so it comes out of the floor there.
    BodyId ramp = addBox(Vec3(1, 0, 0) - tilt * Vec3(0, 0.5f, 0), {20, 0.5f, 5}, tilt);

    CapsuleState state = run(standingAt({0, 0, 0}), walking({2, 0, 0}), 120);

    if (degrees < settings_.maxSlopeDegrees) {
      EXPECT_TRUE(state.grounded);
      // Of the 4 m asked for, about 3 m are left beyond x = 1. At 20 degrees that rises by about 1
      // m, so 0.8 leaves some room.
      EXPECT_GT(state.position.y, 0.8f);
    } else {
      EXPECT_LT(state.position.y, 0.05f) << "a steep ramp is a wall";
      EXPECT_LT(state.position.x, 1);
    }
    // Taken away so that the next ramp doesn't overlap this one.
    world_.remove(ramp);
  }
}

struct FastCase {
  float speed;
  float dt;
  bool airborne;
};

TEST_F(MoverTest, NeverPassesThroughAThinWallHoweverFastOrCoarse) {
  addBox({5, 1, 0}, {0.05f, 1, 50}, Quat(1, 0, 0, 0));  // 10 cm thick, near face at x = 4.95
  // At 100 m/s a step of 0.1 s asks for 10 m, a hundred times the wall's thickness. Looking only
  // at where the step ends would miss the wall altogether.
  const FastCase cases[] = {
      {100, 0.1f, false}, {1000, 0.1f, false}, {100, 1, false}, {100, 0.1f, true}};
  for (const FastCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.speed << " m/s, dt " << c.dt << (c.airborne ? ", air" : ""));
    CapsuleState state = standingAt({0, c.airborne ? 0.5f : 0, 0});
    state.grounded = !c.airborne;
    MoveInput input = walking({c.speed, 0, 0}, c.dt);
    // Without gravity the capsule stays in the air for all 20 steps; otherwise it would land and
    // the case would turn into another walk on the floor.
    input.gravity = c.airborne ? 0.0f : input.gravity;
    for (int i = 0; i < 20; ++i) {
      state = moveCapsule(state, input, world_, settings_);
      ASSERT_LE(state.position.x, 4.95f - kRadius) << "step " << i;
    }
    // Without this, a capsule that never moved would pass as well.
    EXPECT_GE(state.position.x, 4.95f - kRadius - 2 * settings_.skinWidth) << "got to the wall";
  }
}

// A step that is not finite, asked or overflowing, leaves the capsule as it stood.
TEST_F(MoverTest, TakesNoStepThatIsNotFinite) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    MoveInput input;
    bool airborne;
  };
  MoveInput hugeJump = walking({0, 0, 0});
  hugeJump.jumpSpeed = kInf;
  MoveInput nanGravity = walking({0, 0, 0});
  nanGravity.gravity = kNaN;
  // 3e38 is still a finite float, but its square is not, so checking that the input is finite
  // would not be enough to catch that case.
  const Case cases[] = {{"a NaN velocity", walking({kNaN, 0, kNaN}), false},
                        {"an infinite velocity", walking({kInf, 0, 0}), false},
                        {"a velocity whose step overflows", walking({3e38f, 0, 3e38f}, 1), false},
                        {"an infinite jump", hugeJump, false},
                        {"NaN gravity in the air", nanGravity, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The NaN gravity case starts 2 m up and not grounded, where gravity takes part in the step.
    CapsuleState start = standingAt({1, c.airborne ? 2.0f : 0, 2});
    start.grounded = !c.airborne;
    CapsuleState state = run(start, c.input, 3);
    EXPECT_EQ(state.position, start.position);
    // A position that stayed put isn't enough: a NaN kept in the velocity could spoil the steps
    // after it, which the ordinary walk below would show.
    EXPECT_TRUE(isFinite(state.velocity));
    state = moveCapsule(state, walking({3, 0, 0}), world_, settings_);
    EXPECT_GT(state.position.x, 1) << "and walks on after it";
  }
}

struct LedgeCase {
  float height;
  float speed;
  bool climbs;
};

TEST_F(MoverTest, StepsUpLowLedgesButNotHighOnes) {
  // The 0.3 m ledge is tried at three speeds, with steps from 0.005 m to 0.1 m long, because
  // climbing must depend on the height and not on the stride.
  const LedgeCase cases[] = {
      {0.1f, 2, true},  {0.3f, 2, true},  {0.3f, 0.3f, true}, {0.3f, 6, true},
      {0.4f, 2, false}, {0.5f, 2, false}, {1.0f, 2, false},
  };
  for (const LedgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " m ledge at " << c.speed << " m/s");
    BodyId ledge = addBox({6, c.height / 2, 0}, {5, c.height / 2, 5});  // near face at x = 1
    // Rounded before the cast, since 3 / (2 * kDt) may come out just under 90 and plain truncation
    // would then lose a step.
    int steps = static_cast<int>(std::lround(3 / (c.speed * kDt)));     // 3 m of walking
    CapsuleState state = run(standingAt({0, 0, 0}), walking({c.speed, 0, 0}), steps);
    world_.remove(ledge);

    EXPECT_TRUE(state.grounded);
    if (c.climbs) {
      // Climbing may cost at most 5 cm of the 3 m walked.
      EXPECT_NEAR(state.position.x, 3, 0.05f);
      EXPECT_NEAR(state.position.y, c.height, 2 * settings_.skinWidth);
    } else {
      EXPECT_LE(state.position.x, 1 - kRadius);
      EXPECT_NEAR(state.position.y, 0, 1e-4f);
    }
  }
}

struct FallCase {
  const char* name;
  float startY;
  float jumpSpeed;
  // The drop from the highest point reached, not from where the capsule started.
  float fallen;
  float tolerance;
};

TEST(MoverFalls, LandOnceReportingTheDistanceFallen) {
  const float gravity = 9.81f;
  // The jump row expects 25 / 19.62, about 1.27 m, although the capsule starts and ends at the
  // same height.
  const FallCase cases[] = {
      {"dropped from 5 m", 5, 0, 5, 0.02f},
      {"dropped from 0.5 m", 0.5f, 0, 0.5f, 0.02f},
      // Measured from the top of the jump, v^2 / 2g, less what a 1/60 s step shaves off.
      {"jumped at 5 m/s", 0, 5, 25 / (2 * gravity), 0.06f},
  };
  const FlatFloor floor;
  const MoverSettings settings;
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    CapsuleState state;
    state.position = {0, c.startY, 0};
    // The jump starts from the ground, the drops in the air.
    state.grounded = c.jumpSpeed > 0;
    MoveInput input = walking({1, 0, 0});
    input.gravity = gravity;
    input.jumpSpeed = c.jumpSpeed;
    int landings = 0;
    float fallen = 0;
    for (int i = 0; i < 300; ++i) {
      state = moveCapsule(state, input, floor, settings);
      // The jump is asked for once. Left in, it would fire again on landing and there would be
      // more than one landing to count.
      input.jumpSpeed = 0;
      if (state.landed) {
        ++landings;
        fallen = state.fallDistance;
        EXPECT_TRUE(state.grounded);
        EXPECT_NEAR(state.position.y, 0, 2 * settings.skinWidth);
        EXPECT_EQ(state.velocity.y, 0);
      }
    }
    // The loop covers 5 s and the 5 m drop takes about 1 s, so a landing reported twice, or on
    // each grounded step, would be counted.
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(fallen, c.fallen, c.tolerance);
  }
}

TEST_F(MoverTest, StandsUpOnlyAsFarAsTheCeilingAllows) {
  addBox({0, 2, 0}, {2, 0.5f, 2});  // underside at 1.5
  MoveInput crouch = walking({0, 0, 0});
  crouch.height = 1.0f;
  CapsuleState state = run(standingAt({0, 0, 0}), crouch, 1);
  EXPECT_FLOAT_EQ(state.height, 1.0f);

  MoveInput stand = crouch;
  stand.height = 1.8f;
  state = run(state, stand, 5);
  // Standing stops one skin width below the ceiling instead of being refused outright.
  EXPECT_NEAR(state.height, 1.5f - settings_.skinWidth, 1e-3f);
  // Growth goes upwards only; the foot must not be pushed down or aside to make room.
  EXPECT_EQ(state.position, Vec3(0, 0, 0));

  // The ceiling ends at x = 2, so at x = 5 nothing is overhead, and a single step must then give
  // the full height.
  state.position.x = 5;  // out from under it
  state = run(state, stand, 1);
  EXPECT_FLOAT_EQ(state.height, 1.8f);
}

}  // namespace
}  // namespace eng
