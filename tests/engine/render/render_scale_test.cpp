// The 3D view's share of the screen: the player's fixed choices, and automatic against
// simulated renderers whose frames cost a fixed part plus a part that grows with the pixels.
#include "engine/render/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using eng::RenderScaleGovernor;

constexpr float kBudget = 1.f / 60;

// A renderer: `fixed` seconds a frame plus `fullFill` seconds of pixels at full resolution,
// plus `stretch` seconds to stretch a reduced view over the screen. On a display that waits
// for its refresh a frame lasts a whole number of budgets.
struct Renderer {
  float fixed, fullFill;
  bool vsync;
  float stretch = 0;

  float frame(float scale) const {
    float work = fixed + fullFill * scale * scale + (scale < 1 ? stretch : 0);
    return vsync ? std::ceil(work / kBudget - 1e-4f) * kBudget : work;
  }
  // The largest automatic step whose frames are on time.
  float bestStep() const {
    for (float s : RenderScaleGovernor::kSteps)
      if (frame(s) <= kBudget * 1.05f) return s;
    return RenderScaleGovernor::kSteps.back();
  }
};

struct Stretch {
  std::map<float, int> framesAt;  // frames drawn at each share
  int changes = 0;
  float last = 1;
};

Stretch play(RenderScaleGovernor& g, const Renderer& r, float seconds) {
  Stretch run;
  float scale = g.scale();
  for (float t = 0; t < seconds;) {
    float dt = r.frame(scale);
    t += dt;
    float next = g.next(0, dt, kBudget);
    run.changes += next != scale;
    scale = next;
    ++run.framesAt[scale];
  }
  run.last = scale;
  return run;
}

TEST(RenderScale, AFixedChoiceHoldsAtOnceWhateverTheFramesDo) {
  const std::pair<int, float> cases[] = {
      {100, 1.f}, {75, 0.75f}, {50, 0.5f}, {30, 0.5f}, {150, 1.f}};
  for (auto [percent, want] : cases) {
    RenderScaleGovernor g;
    EXPECT_FLOAT_EQ(g.next(percent, 0.5f, kBudget), want) << percent;
    for (int i = 0; i < 200; ++i) g.next(percent, 0.5f, kBudget);
    EXPECT_FLOAT_EQ(g.scale(), want) << percent;
  }
}

struct Case {
  const char* what;
  Renderer renderer;
  float settles = 0;  // where it settles when that is not the best step on time
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class Automatic : public ::testing::TestWithParam<Case> {};

// A minute of play settles on the largest step that is on time and stays there nearly all
// the time: the tries of the step above grow rarer instead of swinging between the two. Where
// fewer pixels do not make frames faster, it keeps full resolution.
TEST_P(Automatic, SettlesOnTheLargestShareThatKeepsTimeWithoutSwinging) {
  const Renderer& r = GetParam().renderer;
  RenderScaleGovernor g;
  play(g, r, 10);
  Stretch minute = play(g, r, 60);
  int total = 0;
  for (auto [scale, frames] : minute.framesAt) total += frames;
  float settles = GetParam().settles > 0 ? GetParam().settles : r.bestStep();
  EXPECT_GE(minute.framesAt[settles], total * 0.95) << "settled on " << minute.last;
  EXPECT_LE(minute.changes, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, Automatic,
    ::testing::Values(Case{"FastEnoughAtFullResolution", {0.004f, 0.010f, false}},
                      Case{"TwiceTooSlowAtFull", {0.002f, 0.030f, false}},
                      Case{"TwiceTooSlowBehindARefreshWait", {0.002f, 0.030f, true}},
                      Case{"SlightlyTooSlowBehindARefreshWait", {0.003f, 0.016f, true}},
                      Case{"HopelesslySlow", {0.030f, 0.030f, false}},
                      Case{"HeldUpByTheCpu", {0.028f, 0.002f, false}, 1.f},
                      Case{
                          "StretchingCostsWhatThePixelsSave", {0.008f, 0.012f, false, 0.008f}, 1.f},
                      Case{"OnlyTheFewestPixelsPayForTheStretch", {0.004f, 0.020f, false, 0.008f}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RenderScale, FullResolutionComesBackWhenTheLoadGoesEvenBehindARefreshWait) {
  for (bool vsync : {false, true}) {
    RenderScaleGovernor g;
    EXPECT_LT(play(g, {0.002f, 0.030f, vsync}, 5).last, 1.f);
    EXPECT_FLOAT_EQ(play(g, {0.002f, 0.008f, vsync}, 10).last, 1.f) << "vsync " << vsync;
  }
}

// Other work slows the window right after the first lowering, so that lowering looks as if
// it bought nothing: the share still settles where it belongs within seconds.
TEST(RenderScale, AWindowSlowedByOtherWorkAfterALoweringDoesNotHoldFullResolution) {
  const Renderer r{0.002f, 0.030f, false};
  RenderScaleGovernor g;
  float scale = 1;
  for (int i = 0; i < 2 * RenderScaleGovernor::kWindowFrames; ++i) {
    bool slowed = i >= RenderScaleGovernor::kWindowFrames;
    scale = g.next(0, r.frame(scale) + (slowed ? 0.030f : 0), kBudget);
  }
  play(g, r, 10);
  Stretch after = play(g, r, 20);
  int total = 0;
  for (auto [share, frames] : after.framesAt) total += frames;
  EXPECT_GE(after.framesAt[r.bestStep()], total * 0.9) << "last at " << after.last;
}

// A renderer on which every reduced share costs more than full resolution (its stretch costs
// more than the pixels save), where now and then other work slows one window at full
// resolution far past the budget: the lowering that follows must not look like a gain against
// that window, and the share comes back to full resolution every time.
TEST(RenderScale, NoShareSlowerThanFullResolutionIsKeptAfterAWindowSlowedByOtherWork) {
  const Renderer r{0.004f, 0.012f, false, 0.012f};
  ASSERT_LT(r.frame(1), r.frame(RenderScaleGovernor::kSteps.back()));
  RenderScaleGovernor g;
  float scale = 1;
  int framesAtFull = 0, frames = 0;
  for (int i = 0; i < 40 * RenderScaleGovernor::kWindowFrames; ++i) {
    bool slowed = (i / RenderScaleGovernor::kWindowFrames) % 8 == 3 && scale == 1;
    scale = g.next(0, r.frame(scale) + (slowed ? 0.012f : 0), kBudget);
    if (i >= 10 * RenderScaleGovernor::kWindowFrames) {
      framesAtFull += scale == 1;
      ++frames;
    }
  }
  EXPECT_GE(framesAtFull, frames * 0.85) << "last at " << scale;
  EXPECT_FLOAT_EQ(scale, 1.f);
}

// Lowerings that never pay are tried again, less and less often, but each time sooner than a
// minute at first.
TEST(RenderScale, AFailedLoweringIsTriedAgainAfterAWhileThatGrows) {
  const Renderer cpuBound{0.028f, 0.002f, false};
  RenderScaleGovernor g;
  std::vector<float> tries;  // when it left full resolution
  float scale = 1, t = 0;
  while (t < 120) {
    float dt = cpuBound.frame(scale);
    t += dt;
    float next = g.next(0, dt, kBudget);
    if (scale == 1 && next < 1) tries.push_back(t);
    scale = next;
  }
  ASSERT_GE(tries.size(), 3u);
  EXPECT_LT(tries[1] - tries[0], 40.f);
  EXPECT_GT(tries[2] - tries[1], 1.5f * (tries[1] - tries[0]));
}

TEST(RenderScale, OneLongFrameInAWindowChangesNothing) {
  RenderScaleGovernor g;
  for (int i = 0; i < 20 * RenderScaleGovernor::kWindowFrames; ++i)
    g.next(0, i % RenderScaleGovernor::kWindowFrames == 7 ? 0.5f : 0.010f, kBudget);
  EXPECT_FLOAT_EQ(g.scale(), 1.f);
}

TEST(RenderScale, ChoosingAutomaticAgainStartsAtFullResolution) {
  RenderScaleGovernor g;
  play(g, {0.002f, 0.030f, false}, 3);
  ASSERT_LT(g.scale(), 1.f);
  g.next(50, 0.010f, kBudget);
  EXPECT_FLOAT_EQ(g.next(0, 0.010f, kBudget), 1.f);
}

TEST(RenderScale, TheBudgetIsTheFrameCapsPeriodOrSixtyFramesASecond) {
  EXPECT_FLOAT_EQ(eng::renderBudget(0), 1.f / 60);
  EXPECT_FLOAT_EQ(eng::renderBudget(30), 1.f / 30);
}

}  // namespace
