// The animation player: clips by name, cross-fades, and the pose it gives a figure.
#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/render/figure_clips.h"
#include "engine/render/figure_pose.h"
#include "tests/engine/render/render_fixture.h"

namespace {

// The fixture puts one Animator on an object named "Zombie" in an otherwise empty scene. Tests
// move its time by calling advance() themselves, or let the runtime's frames do it, then read its
// state or ask animatorPose() for the pose. The animator holds names, times and the blend, while
// the keyframes come in with `clips` at the moment a pose is asked for. So the names it accepts do
// not depend on `clips`: "fall" plays in a test below although it is not listed here.
class AnimatorTest : public ::testing::Test {
 protected:
  // Must stay declared above `anim`: members are initialised in this order, and `anim` is made
  // inside this scene.
  render_testing::EmptyScene s;
  eng::Animator* anim = s.make<eng::Animator>("Zombie");
  // Three clips that each move one joint at its own pace.
  eng::FigureClips clips = eng::FigureClips::parse(R"({
    "idle": {"loop": true, "joints": {"lean": [[0, 0], [2, 20]]}},
    "walk": {"loop": true, "joints": {"hipL": [[0, 0], [1, 30]]}},
    "attack": {"loop": true, "joints": {"shoulderL": [[0, 0], [1, 90]]}}
  })",
                                                   "clips.json");
};

TEST_F(AnimatorTest, PlaysNothingUntilAskedAndShowsTheRestPose) {
  EXPECT_FALSE(anim->isPlaying());
  // Time given to an animator with no clip is dropped, so a clip played later does not start
  // partway in.
  anim->advance(1);
  EXPECT_EQ(anim->timeInClip(), 0);
  EXPECT_EQ(eng::animatorPose(anim, clips), eng::FigurePose{});
  EXPECT_EQ(eng::animatorPose(nullptr, clips), eng::FigurePose{});
}

TEST_F(AnimatorTest, PlayStartsAClipFromItsBeginningAndStopEndsIt) {
  anim->Play("walk");
  anim->advance(0.5f);
  EXPECT_TRUE(anim->playing("walk"));
  EXPECT_FALSE(anim->playing("idle"));
  EXPECT_EQ(anim->timeInClip(), 0.5f);
  // Halfway through the one second from 0 to 30 degrees, hipL stands at 15.
  EXPECT_EQ(eng::animatorPose(anim, clips), clips.pose("walk", 0.5f));
  anim->Play("walk");
  EXPECT_EQ(anim->timeInClip(), 0) << "Play restarts";
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldClipToTheNewOne) {
  anim->Play("idle");
  anim->advance(1);
  anim->crossFade("attack", 0.4f);
  EXPECT_TRUE(anim->playing("attack"));
  EXPECT_EQ(anim->fadingClip(), "idle");
  EXPECT_EQ(anim->blend(), 0);
  anim->advance(0.1f);
  // 0.1 s into a fade of 0.4 s gives a weight of 0.25.
  EXPECT_FLOAT_EQ(anim->blend(), 0.25f);
  // The old clip runs on while it fades, from 1 s to 1.1 s, and the new one counts from 0. That
  // gives lean 11 and shoulderL 9 degrees, mixed to 8.25 and 2.25.
  EXPECT_EQ(eng::animatorPose(anim, clips),
            eng::blendPoses(clips.pose("idle", 1.1f), clips.pose("attack", 0.1f), 0.25f));
  anim->advance(0.3f);
  EXPECT_EQ(anim->blend(), 1);
  EXPECT_EQ(anim->fadingClip(), "") << "the old clip is let go when the fade ends";
}

TEST_F(AnimatorTest, FadingToTheCurrentClipEveryFrameKeepsItPlaying) {
  anim->crossFade("walk");
  EXPECT_TRUE(anim->playing("walk")) << "from nothing, a fade starts at once";
  for (int i = 0; i < 10; ++i) {
    // Asking again for the clip that already plays must change nothing. If it restarted the clip,
    // the time would read 0.1 after the loop instead of 1.
    anim->crossFade("walk");
    anim->advance(0.1f);
  }
  EXPECT_NEAR(anim->timeInClip(), 1, 1e-5);
  EXPECT_EQ(anim->fadingClip(), "");
}

TEST_F(AnimatorTest, AnUnknownClipIsLoggedOnceAndTheCurrentOneKeepsPlaying) {
  anim->Play("walk");
  for (int i = 0; i < 3; ++i) anim->crossFade("dance");
  anim->Play("dance");
  EXPECT_TRUE(anim->playing("walk"));
  // Three fades and one Play ask for the same missing name, and together they leave a single line
  // in the log.
  EXPECT_EQ(s.t.logCount("error: Zombie: the animator has no clip 'dance'"), 1);
}

TEST_F(AnimatorTest, TimeRunsOnScaledFrameTimeAtItsSpeed) {
  anim->Play("walk");
  anim->speed = 2;
  s.t.frames(10, 0.05f);
  // Ten frames of 0.05 s are 0.5 s, doubled by the speed to 1 s of the clip.
  EXPECT_NEAR(anim->timeInClip(), 1, 1e-4);
  s.t.rt().time().setTimeScale(0);
  s.t.frames(10, 0.05f);
  EXPECT_NEAR(anim->timeInClip(), 1, 1e-4) << "a paused game freezes its figures";
}

TEST_F(AnimatorTest, OperationsByName) {
  anim->object().callOperation("Play", std::string("idle"));
  EXPECT_TRUE(anim->playing("idle"));
  anim->object().callOperation("CrossFade", std::string("fall"));
  // No time has passed since the fade began, so the new clip already counts as playing while the
  // old one is still held.
  EXPECT_TRUE(anim->playing("fall"));
  EXPECT_EQ(anim->fadingClip(), "idle");
  anim->object().callOperation("Stop");
  EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
