// The recording host and the silent sound through a run of hours: each keeps the newest of what
// it records and no more, and still answers for what is live (a loop that plays on).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/host/host.h"

namespace {

TEST(RecordingHost, KeepsTheNewestCallsOfAnEndlessRun) {
  eng::RecordingHost host;
  const int calls = 3 * eng::RecordingHost::kKeptCalls + 7;
  for (int i = 0; i < calls; ++i) host.call("ShowAd", i);
  EXPECT_LE(host.calls().size(), eng::RecordingHost::kKeptCalls);
  EXPECT_GE(host.calls().size(), eng::RecordingHost::kKeptCalls / 2);
  EXPECT_EQ(host.calls().back(), "ShowAd " + std::to_string(calls - 1));
  EXPECT_EQ(host.calls().front(),
            "ShowAd " + std::to_string(calls - static_cast<int>(host.calls().size())))
      << "the kept calls are the newest, in order";
}

TEST(SilentAudio, KeepsTheNewestEventsAndOneShotsWhileALoopPlaysOn) {
  eng::SilentAudio audio;
  audio.start(1, "hum", 1, true);
  audio.start(2, "shot", 1, false);
  const int shots = 3 * eng::SilentAudio::kKeptEvents;
  for (int voice = 3; voice < shots; ++voice) audio.start(voice, "step", 1, false);
  EXPECT_LE(audio.events().size(), eng::SilentAudio::kKeptEvents);
  EXPECT_EQ(audio.events().back(), "play step");
  EXPECT_TRUE(audio.playing(1)) << "a loop plays until stopped, however much came after it";
  EXPECT_FALSE(audio.playing(shots - 1)) << "a silent one-shot is over at once";

  audio.stop(shots - 1);
  EXPECT_EQ(audio.events().back(), "stop step") << "the newest one-shots are still named";
  audio.stop(2);
  EXPECT_EQ(audio.events().back(), "stop step") << "the oldest is forgotten: nothing to stop";
  audio.stop(1);
  EXPECT_EQ(audio.events().back(), "stop hum");
  EXPECT_FALSE(audio.playing(1));
}

}  // namespace
