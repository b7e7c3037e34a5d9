// The figure's poses: clips over time, blending, and where the parts end up.
#include <gtest/gtest.h>

#include "engine/render/figure_shape.h"

namespace {

using eng::FigurePart;
using eng::FigurePose;
using Name = FigurePart::Name;

void expectSame(const FigurePose& a, const FigurePose& b) {
  const float* x = &a.lean;
  const float* y = &b.lean;
  for (size_t i = 0; i < sizeof(FigurePose) / sizeof(float); ++i)
    EXPECT_NEAR(x[i], y[i], 1e-3) << "field " << i;
}

eng::Vec3 centre(const FigurePose& pose, Name name, float height = 1.8f) {
  return eng::figureParts(pose, height)[size_t(name)].centre();
}

struct LoopCase {
  const char* clip;
  float period;
};

class LoopingClips : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopingClips, RepeatAndMove) {
  auto [clip, period] = GetParam();
  expectSame(eng::clipPose(clip, 0.37f), eng::clipPose(clip, 0.37f + period));
  EXPECT_FALSE(eng::clipPose(clip, 0.1f) == eng::clipPose(clip, 0.1f + period / 3));
}

// The common period of each clip's waves.
INSTANTIATE_TEST_SUITE_P(Clips, LoopingClips,
                         ::testing::Values(LoopCase{"walk", 1.1f}, LoopCase{"attack", 0.8f},
                                           LoopCase{"idle", 9.6f}));

TEST(ClipPose, AnUnknownClipOrNoneIsTheRestPose) {
  EXPECT_EQ(eng::clipPose("dance", 1.2f), FigurePose{});
  EXPECT_EQ(eng::clipPose("", 0), FigurePose{});
}

TEST(ClipPose, FallTipsOverAndThenLiesStill) {
  EXPECT_EQ(eng::clipPose("fall", 0).fall, 0);
  float halfway = eng::clipPose("fall", eng::kFallSeconds / 2).fall;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 45) << "it speeds up as it goes";
  expectSame(eng::clipPose("fall", eng::kFallSeconds), eng::clipPose("fall", 30));
  EXPECT_EQ(eng::clipPose("fall", 30).fall, 90);
}

TEST(BlendPoses, MixesStraightAndClampsTheWeight) {
  FigurePose a, b;
  a.lean = 10;
  b.lean = 30;
  b.kneeR = 40;
  EXPECT_EQ(eng::blendPoses(a, b, 0), a);
  EXPECT_EQ(eng::blendPoses(a, b, 1), b);
  FigurePose half = eng::blendPoses(a, b, 0.5f);
  EXPECT_EQ(half.lean, 20);
  EXPECT_EQ(half.kneeR, 20);
  EXPECT_EQ(eng::blendPoses(a, b, 7), b);
  EXPECT_EQ(eng::blendPoses(a, b, -1), a);
}

TEST(FigureParts, StandingStraightTheFigureIsAsTallAsAskedWithFeetOnTheGround) {
  for (float height : {1.8f, 0.9f}) {
    std::vector<FigurePart> parts = eng::figureParts({}, height);
    ASSERT_EQ(parts.size(), 12u);
    float top = -1e9f, bottom = 1e9f;
    for (const FigurePart& p : parts) {
      for (float sy : {-0.5f, 0.5f}) {
        float y = (p.local * eng::Vec4(0, sy, 0, 1)).y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
      }
    }
    EXPECT_NEAR(top, height, height * 0.03f);
    EXPECT_NEAR(bottom, 0, 1e-4);
  }
  // Right-hand parts on +x, eyes on the front.
  EXPECT_GT(centre({}, Name::UpperArmR).x, 0);
  EXPECT_LT(centre({}, Name::ThighL).x, 0);
  EXPECT_GT(centre({}, Name::EyeL).z, centre({}, Name::Head).z);
}

TEST(FigureParts, AttackingHandsReachInFrontOfTheChest) {
  FigurePose attack = eng::clipPose("attack", 0.2f);
  float chest = centre(attack, Name::Torso).z;
  EXPECT_GT(centre(attack, Name::ForearmL).z, chest + 0.3f);
  EXPECT_GT(centre(attack, Name::ForearmR).z, chest + 0.3f);
  EXPECT_LT(centre({}, Name::ForearmL).z, chest + 0.05f) << "at rest the arms hang";
}

TEST(FigureParts, WalkingLegsSwingInOpposition) {
  // A quarter of a stride in, the left leg is forward and the right one back, then the reverse.
  FigurePose step = eng::clipPose("walk", 1.1f / 4), other = eng::clipPose("walk", 3 * 1.1f / 4);
  EXPECT_GT(centre(step, Name::ShinL).z, centre(step, Name::ShinR).z + 0.2f);
  EXPECT_LT(centre(other, Name::ShinL).z, centre(other, Name::ShinR).z - 0.2f);
}

TEST(FigureParts, AFallenFigureLiesOnItsBackBehindItsFeet) {
  FigurePose down = eng::clipPose("fall", 10);
  for (const FigurePart& p : eng::figureParts(down, 1.8f)) EXPECT_LT(p.centre().y, 0.5f);
  EXPECT_LT(centre(down, Name::Head).z, -1.2f) << "it tips backwards";
  EXPECT_GT(centre(down, Name::Torso).y, 0) << "it rests on the ground, not in it";
}

}  // namespace
