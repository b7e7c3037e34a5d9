// The figure's poses: blending, and where the parts end up.
#include <gtest/gtest.h>

#include "engine/render/figure_shape.h"

namespace {

using eng::FigurePart;
using eng::FigurePose;
using Name = FigurePart::Name;

// Finds a part by using its name as an index, which holds only while figureParts() returns the
// parts in the order of the enum.
eng::Vec3 centre(const FigurePose& pose, Name name, float height = 1.8f) {
  return eng::figureParts(pose, height)[size_t(name)].centre();
}

TEST(BlendPoses, MixesStraightAndClampsTheWeight) {
  FigurePose a, b;
  a.lean = 10;
  b.lean = 30;
  b.kneeR = 40;
  EXPECT_EQ(eng::blendPoses(a, b, 0), a);
  EXPECT_EQ(eng::blendPoses(a, b, 1), b);
  FigurePose half = eng::blendPoses(a, b, 0.5f);
  // Halfway from 10 to 30 is 20, and the knee, unset in `a`, goes from 0 to 40 and also gives 20.
  EXPECT_EQ(half.lean, 20);
  EXPECT_EQ(half.kneeR, 20);
  // Weights outside 0 to 1 are cut to the nearer end, so 7 acts as 1 and -1 as 0.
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
        // `local` places a unit box, so -0.5 and 0.5 on its y axis are the middles of the part's
        // bottom and top faces.
        float y = (p.local * eng::Vec4(0, sy, 0, 1)).y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
      }
    }
    // The top may miss by 3 percent of the height, 0.054 at 1.8, but the feet must meet the ground
    // almost exactly.
    EXPECT_NEAR(top, height, height * 0.03f);
    EXPECT_NEAR(bottom, 0, 1e-4);
  }
  // Right-hand parts on +x, eyes on the front.
  EXPECT_GT(centre({}, Name::UpperArmR).x, 0);
  EXPECT_LT(centre({}, Name::ThighL).x, 0);
  EXPECT_GT(centre({}, Name::EyeL).z, centre({}, Name::Head).z);
}

}  // namespace
