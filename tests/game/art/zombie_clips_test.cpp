// The zombies' clips as the game ships them (assets/figure_clips.json): the file reads, each
// clip moves as it must, and the figure's parts end up where a player expects.
#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/render/figure_clips.h"
#include "engine/render/figure_shape.h"
#include "tests/support/test_runtime.h"

namespace {

using eng::FigurePart;
using eng::FigurePose;
using Name = FigurePart::Name;

class ZombieClips : public ::testing::Test {
 protected:
  eng::FigureClips clips = eng::FigureClips::load(
      testing_support::readerOf(testing_support::gameData()), "assets/figure_clips.json");
};

void expectSame(const FigurePose& a, const FigurePose& b) {
  // The pose is walked as a run of floats starting at lean. This holds only while lean is the
  // first member and all members are floats; a failure's field number is the position in
  // declaration order.
  const float* x = &a.lean;
  const float* y = &b.lean;
  for (size_t i = 0; i < sizeof(FigurePose) / sizeof(float); ++i)
    EXPECT_NEAR(x[i], y[i], 1e-3) << "field " << i;
}

eng::Vec3 centre(const FigurePose& pose, Name name, float height = 1.8f) {
  // The part's enum value is its index in the list, so figureParts must return the parts in the
  // order of Name.
  return eng::figureParts(pose, height)[size_t(name)].centre();
}

TEST_F(ZombieClips, EveryClipAnAnimatorPlaysIsInTheFile) {
  // The names come from a default Animator, so a clip added to its list without an entry in the
  // file fails here.
  for (const std::string& clip : eng::Animator().clips) EXPECT_TRUE(clips.has(clip)) << clip;
}

struct LoopCase {
  const char* clip;
  float period;
};

class LoopingClips : public ZombieClips, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingClips, RepeatAndMove) {
  auto [clip, period] = GetParam();
  // The tolerance in expectSame matters here, as the two times may differ by rounding once reduced
  // to a phase.
  expectSame(clips.pose(clip, 0.37f), clips.pose(clip, 0.37f + period));
  // A clip that stood still would pass the line above; a different pose a third of a period later
  // rules that out.
  EXPECT_FALSE(clips.pose(clip, 0.1f) == clips.pose(clip, 0.1f + period / 3));
}

// The common period of each clip's swings.
INSTANTIATE_TEST_SUITE_P(Clips, LoopingClips,
                         ::testing::Values(LoopCase{"walk", 1.1f}, LoopCase{"attack", 0.8f},
                                           LoopCase{"idle", 9.6f}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST_F(ZombieClips, FallTipsOverFasterAndFasterAndThenLiesStill) {
  constexpr float kFallSeconds = 0.9f;
  EXPECT_EQ(clips.pose("fall", 0).fall, 0);
  // At a steady speed half the time would give half of the 90 degrees. Less than 45 means that the
  // second half turns further than the first.
  float halfway = clips.pose("fall", kFallSeconds / 2).fall;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 45) << "it speeds up as it goes";
  // The pose at 30 seconds equals the one at 0.9, so the clip holds its end instead of starting
  // over.
  expectSame(clips.pose("fall", kFallSeconds), clips.pose("fall", 30));
  EXPECT_EQ(clips.pose("fall", 30).fall, 90);
}

TEST_F(ZombieClips, AttackingHandsReachInFrontOfTheChest) {
  // 0.2 is a quarter of the attack's 0.8 second period. Forward is positive z.
  FigurePose attack = clips.pose("attack", 0.2f);
  float chest = centre(attack, Name::Torso).z;
  EXPECT_GT(centre(attack, Name::ForearmL).z, chest + 0.3f);
  EXPECT_GT(centre(attack, Name::ForearmR).z, chest + 0.3f);
  EXPECT_LT(centre({}, Name::ForearmL).z, chest + 0.05f) << "at rest the arms hang";
}

TEST_F(ZombieClips, WalkingLegsSwingInOpposition) {
  // A quarter of a stride in, the left leg is forward and the right one back, then the reverse.
  FigurePose step = clips.pose("walk", 1.1f / 4), other = clips.pose("walk", 3 * 1.1f / 4);
  // The sample times rest on the 1.1 second period also given to LoopingClips; if the walk's
  // period changes, both places must follow.
  EXPECT_GT(centre(step, Name::ShinL).z, centre(step, Name::ShinR).z + 0.2f);
  EXPECT_LT(centre(other, Name::ShinL).z, centre(other, Name::ShinR).z - 0.2f);
}

TEST_F(ZombieClips, AFallenFigureLiesOnItsBackBehindItsFeet) {
  // Ten seconds is well past the 0.9 second fall, so this is the resting pose.
  FigurePose down = clips.pose("fall", 10);
  for (const FigurePart& p : eng::figureParts(down, 1.8f)) EXPECT_LT(p.centre().y, 0.5f);
  // The head lies more than 1.2 behind the origin for a figure 1.8 tall, so the body is stretched
  // out, not crumpled on the spot.
  EXPECT_LT(centre(down, Name::Head).z, -1.2f) << "it tips backwards";
  EXPECT_GT(centre(down, Name::Torso).y, 0) << "it rests on the ground, not in it";
}

}  // namespace
