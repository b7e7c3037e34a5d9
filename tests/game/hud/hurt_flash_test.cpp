// The haze that shows the player was hurt, on a small scene built in code.
#include <gtest/gtest.h>

#include "game/hud/HurtFlash.h"
#include "kit/player.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Leaves a transform in force after its GUI pass, as the mission's points label does.
class MatrixLeaver : public eng::Component {
 public:
  // The scale applies before the translation, so a point (x, y) drawn under this matrix lands at
  // (320 + x/2, 1 + y/2). A full 800 x 600 rectangle would shrink to 400 x 300 at (320, 1).
  void onGui() override {
    rt().gui().matrix = glm::translate(eng::Mat4(1), eng::Vec3(320, 1, 0)) *
                        glm::scale(eng::Mat4(1), eng::Vec3(0.5f, 0.5f, 1));
  }
  static void describe(eng::Describe<MatrixLeaver>&) {}
};

class HurtFlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.rt().loadNow("empty");
    t.rt().setScreen({800, 600});
    player = t.rt().scene().create("Player")->add<kit::Player>();
    flash = t.rt().scene().create("Haze")->add<HurtFlash>();
    flash->fadeTime = 0.5f;
    flash->strength = 0.8f;
    // Both components go through one frame before a test deals its first blow.
    t.frames(1);
  }
  std::vector<eng::DrawItem> hazes() { return t.drawn("blood"); }

  TestRuntime t{testing_support::fixtureData("engine")};
  kit::Player* player = nullptr;
  HurtFlash* flash = nullptr;
};

TEST_F(HurtFlashTest, ABlowCoversTheScreenAndFadesOverTheFadeTime) {
  EXPECT_TRUE(hazes().empty()) << "nothing before a blow";
  player->damage(10);
  t.frames(1);
  ASSERT_EQ(hazes().size(), 1u);
  EXPECT_EQ(hazes()[0].rect, (eng::Rect{0, 0, 800, 600}));
  EXPECT_FLOAT_EQ(hazes()[0].color.a, 0.8f);
  // The fade is linear: half of the 0.5 s leaves half of 0.8, which is 0.4. The opacity falls by
  // 1.6 a second, so the tolerance of 0.03 allows about 0.019 s of frame rounding.
  t.seconds(0.25f);
  EXPECT_NEAR(flash->opacity(), 0.4f, 0.03f);
  t.seconds(0.3f);
  EXPECT_EQ(flash->opacity(), 0);
  EXPECT_TRUE(hazes().empty());
}

TEST_F(HurtFlashTest, ItCoversTheScreenWhateverTransformWasLeftBeforeIt) {
  t.rt().types().add<MatrixLeaver>("MatrixLeaver");
  // With the fixture's haze switched off, the single haze found below has to be the one that draws
  // after the shifter.
  flash->object().setActive(false);
  t.rt().scene().create("Shifter")->add<MatrixLeaver>();
  t.rt().scene().create("Later")->add<HurtFlash>();  // its pass comes after the shifter's
  t.frames(1);
  player->damage(10);
  t.frames(1);
  ASSERT_EQ(hazes().size(), 1u);
  EXPECT_EQ(hazes()[0].rect, (eng::Rect{0, 0, 800, 600}));
}

TEST_F(HurtFlashTest, HealingShowsNothingAndAPauseHoldsTheHaze) {
  player->damage(40);
  // One second outlasts the 0.5 s fade, so any opacity after the healing would come from the
  // healing itself.
  t.seconds(1);
  player->heal(20);
  t.frames(1);
  EXPECT_EQ(flash->opacity(), 0) << "losing hit points only";

  player->damage(5);
  t.frames(1);
  t.rt().time().setTimeScale(0);
  // Counted in real time, this second would have faded the haze to nothing; at time scale 0 it
  // stays at full strength.
  t.seconds(1);
  EXPECT_FLOAT_EQ(flash->opacity(), 0.8f);
}

}  // namespace
