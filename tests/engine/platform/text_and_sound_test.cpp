// SDL_ttf's side of labels and SDL_mixer's side of sound, on the dummy sound device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/text_renderer.h"
#include "tests/support/test_runtime.h"

// The mixer reads SDL's tick count through the program's SDL_GetTicks, so this one, which counts
// from the last justStarted() on, lets a test pause in the first millisecond after SDL starts,
// when the count still reads zero. Until then it is SDL's own count.
namespace {
std::atomic<Uint64> ticksOrigin{0};
void justStarted() {
  ticksOrigin = SDL_GetTicks64();
}
}  // namespace
extern "C" Uint32 SDL_GetTicks(void) {
  return Uint32(SDL_GetTicks64() - ticksOrigin);
}

namespace {

class TextFit : public ::testing::Test {
 protected:
  eng::sdl::TextRenderer text{testing_support::readerOf(testing_support::gameData())};
};

TEST_F(TextFit, TextThatFitsIsLeftAlone) {
  auto fit = text.fit("PLAY", 45, {300, 90});
  EXPECT_EQ(fit.pixelSize, 45);
  EXPECT_EQ(fit.wrapWidth, 0);
}

TEST_F(TextFit, ACaptionTooWideForOneLineShrinksUntilItFits) {
  auto fit = text.fit("FINAL EPISODE", 45, {300, 90});
  EXPECT_LT(fit.pixelSize, 45);
  EXPECT_GT(fit.pixelSize, 20);
  // A wrap width of 0 means a single line: the caption was made smaller, not broken.
  EXPECT_EQ(fit.wrapWidth, 0);
  EXPECT_LE(text.fit("FINAL EPISODE", fit.pixelSize, {300, 90}).pixelSize, fit.pixelSize)
      << "the shrunk size fits as it is";
  // Fitting again at the size found must change nothing, or a label would go on shrinking each
  // time it is fitted.
  EXPECT_EQ(text.fit("FINAL EPISODE", fit.pixelSize, {300, 90}).pixelSize, fit.pixelSize);
}

TEST_F(TextFit, LongTextInATallRectWrapsInsideItsWidth) {
  auto fit = text.fit("You found a note. Three more are hidden in the houses.", 24, {300, 200});
  EXPECT_EQ(fit.pixelSize, 24);
  // Wide enough to use most of the 300, so the lines are not broken sooner than they must be.
  EXPECT_GT(fit.wrapWidth, 250);
  EXPECT_LE(fit.wrapWidth, 300);
}

class Sound : public ::testing::Test {
 protected:
  // The test's own sounds: a tone of a length and pitch under each name.
  static eng::SoundBook sounds() {
    eng::SoundBook book;
    auto tone = [](float seconds, float pitch) {
      return [=](int rate) {
        std::vector<float> out(size_t(rate * seconds));
        // The pitch is in radians a second, not in hertz: 900 is about 143 Hz.
        for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * std::sin(pitch * float(i) / rate);
        return out;
      };
    };
    book.add("long", tone(3, 900));
    book.add("hum", tone(1.5f, 600));
    book.add("tick", tone(0.05f, 4000));
    book.add("thud", tone(0.2f, 300));
    return book;
  }

  eng::Log log;
  // The log comes first because the backend is opened with it. The cast gives null when some other
  // backend was opened, so each test asserts on it before use.
  std::unique_ptr<eng::AudioBackend> backend = eng::sdl::openAudio(log, sounds());
  eng::sdl::SdlAudio* audio = dynamic_cast<eng::sdl::SdlAudio*>(backend.get());
};

TEST_F(Sound, TheDummyDeviceOpensAndVoicesPlayUntilStopped) {
  ASSERT_TRUE(audio) << (log.lines().empty() ? "" : log.lines()[0]);
  // Three seconds long, so it is still playing when asked. The hum loops, so it cannot run out.
  audio->start(1, "long", 1, false);
  audio->start(2, "hum", 0.5f, true);
  EXPECT_TRUE(audio->playing(1));
  EXPECT_TRUE(audio->playing(2));
  audio->stop(1);
  EXPECT_FALSE(audio->playing(1));
  EXPECT_TRUE(audio->playing(2));
  audio->stop(1);  // twice is harmless
  EXPECT_FALSE(audio->playing(7)) << "a voice never started";
}

// Each pause comes as if SDL had just started, as it does in a game paused in its first frame.
TEST_F(Sound, TheGlobalPauseHoldsEveryVoiceAndThoseStartedDuringIt) {
  ASSERT_TRUE(audio);
  audio->start(1, "hum", 1, true);
  justStarted();
  audio->pauseAll(true);
  EXPECT_EQ(Mix_Paused(-1), 1);
  justStarted();
  audio->start(2, "hum", 1, true);
  EXPECT_EQ(Mix_Paused(-1), 2) << "a voice started while paused starts paused";
  audio->pauseAll(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(audio->playing(1));
}

TEST_F(Sound, AnUnknownClipIsLoggedOnceAndPlaysNothing) {
  ASSERT_TRUE(audio);
  audio->start(1, "kazoo", 1, false);
  audio->start(2, "kazoo", 1, false);
  EXPECT_FALSE(audio->playing(1));
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "error: no sound named 'kazoo'"), 1);
}

TEST_F(Sound, LowMemoryFreesTheClipsNoVoiceHoldsAndTheyAreMadeAgainOnUse) {
  ASSERT_TRUE(audio);
  audio->start(1, "hum", 1, true);
  audio->start(2, "tick", 1, false);
  // Leaves the tick's clip cached with no voice on it, so it is the one that can be freed.
  audio->stop(2);
  audio->start(3, "thud", 1, true);
  audio->pauseAll(true);
  ASSERT_EQ(audio->cachedClips(), 3u);

  audio->dropCaches();
  EXPECT_EQ(audio->cachedClips(), 2u) << "the looping and the paused voice keep theirs";
  EXPECT_TRUE(audio->playing(1));
  EXPECT_TRUE(audio->playing(3));
  audio->pauseAll(false);
  // Looped, because a tick of 0.05 seconds could end before the next line asks for it.
  audio->start(4, "tick", 1, true);
  EXPECT_TRUE(audio->playing(4)) << "made again";
  EXPECT_EQ(audio->cachedClips(), 3u);
}

}  // namespace
