// The typewriter text on a small scene built in code. Frames of 0.05 s: the game clock then
// lands exactly on every tenth of a second.
#include <gtest/gtest.h>

#include "engine/gui/widgets.h"
#include "game/hud/TypeWriterEffect.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

constexpr float kFrame = 0.05f;

class Typewriter : public ::testing::Test {
 protected:
  void SetUp() override { t.rt().loadNow("empty"); }
  // Puts the text and the effect on one object, since the effect writes to the UiText beside it.
  // The starting text is replaced by an empty one in the first frame.
  TypeWriterEffect* make(const std::string& fullText, float delay = 0.1f) {
    story = t.rt().scene().create("Story");
    text = story->add<eng::UiText>();
    text->text = "as the scene set it";
    auto* effect = story->add<TypeWriterEffect>();
    effect->fullText = fullText;
    effect->delay = delay;
    return effect;
  }
  // Frames until `seconds` have passed since the scene's first frame, where typing starts.
  void until(float seconds) {
    while (t.rt().time().sinceLoad() < kFrame + seconds - kFrame / 2) t.frames(1, kFrame);
  }
  // Typing runs as a scheduler routine, so a count of 0 means that it has ended and not just that
  // it is waiting.
  int routines() { return t.rt().scheduler().routineCount(); }

  TestRuntime t{testing_support::fixtureData("engine")};
  eng::SceneObject* story = nullptr;
  eng::UiText* text = nullptr;
};

const std::string kThirty = "They came out of the dark fog.";

TEST_F(Typewriter, ThirtyCharactersTypeOneATenthOfASecondAndThenStay) {
  ASSERT_EQ(kThirty.size(), 30u);
  make(kThirty);
  struct Sample {
    float at;
    size_t shown;
  };
  // The times have to rise, because the clock only moves forward between samples.
  for (Sample s :
       {Sample{0.05f, 0}, {0.1f, 1}, {0.15f, 1}, {1.5f, 15}, {2.95f, 29}, {3.0f, 30}, {6.0f, 30}}) {
    // For 0.1 s the loop runs until the clock passes 0.125, which is the frame at 0.15: the first
    // frame's 0.05 plus 0.1. The half frame of slack keeps float rounding from adding or losing a
    // frame.
    until(s.at);
    EXPECT_EQ(text->text, kThirty.substr(0, s.shown)) << "at " << s.at << " s";
  }
  EXPECT_EQ(routines(), 0);
}

TEST_F(Typewriter, AnEmptyTextShowsEmptyAndEndsAfterOneDelay) {
  make("");
  t.frames(1, kFrame);
  EXPECT_EQ(text->text, "");
  // Even with nothing to type the routine waits out one delay before it ends.
  EXPECT_EQ(routines(), 1);
  until(0.1f);
  EXPECT_EQ(routines(), 0);
  EXPECT_EQ(text->text, "");
}

TEST_F(Typewriter, ADelayOfZeroTypesOneCharacterAFrame) {
  make("abcd", 0);
  std::vector<std::string> seen;
  // Four characters need five frames, as the first shows the empty text; the sixth shows that the
  // full text stays.
  for (int i = 0; i < 6; ++i) {
    t.frames(1, kFrame);
    seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "ab", "abc", "abcd", "abcd"}));
}

TEST_F(Typewriter, TypingStopsWhileTheTimeScaleIsZero) {
  make(kThirty);
  until(0.5f);
  ASSERT_EQ(text->text.size(), 5u);
  t.rt().time().setTimeScale(0);
  // Twenty frames are a full second, enough for ten more characters if the delay ran on real time.
  t.frames(20, kFrame);
  EXPECT_EQ(text->text.size(), 5u);
  t.rt().time().setTimeScale(1);
  t.frames(2, kFrame);
  EXPECT_EQ(text->text.size(), 6u);
}

TEST_F(Typewriter, HidingTheTextEndsTheTypingForGood) {
  make(kThirty);
  until(0.5f);
  story->setActive(false);
  t.frames(10, kFrame);
  story->setActive(true);
  // Two seconds would type twenty more characters if the routine resumed on showing the text
  // again.
  t.frames(40, kFrame);
  EXPECT_EQ(text->text, kThirty.substr(0, 5));
  EXPECT_EQ(routines(), 0);
}

TEST_F(Typewriter, ALetterOfSeveralBytesIsNeverShownHalfTyped) {
  // In UTF-8 these four characters take 1, 2, 3 and 1 bytes. Typing byte by byte would need seven
  // steps and show broken text between them.
  make("añ€b", 0);
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    t.frames(1, kFrame);
    seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "añ", "añ€", "añ€b"}));
}

TEST_F(Typewriter, WithoutAUiTextBesideItTheEffectSaysSoAndTypesNothing) {
  eng::SceneObject* bare = t.rt().scene().create("Bare");
  bare->add<TypeWriterEffect>()->fullText = "abc";
  t.frames(10, kFrame);
  EXPECT_EQ(routines(), 0);
  EXPECT_EQ(t.logCount("error: Bare: TypeWriterEffect has no UiText beside it"), 1);
}

}  // namespace
