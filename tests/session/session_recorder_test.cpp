// A session fed through the recorder replays from its script to the same log, frame for frame.
#include "session/session_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "session/script.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Host calls follow all the log lines, so their order among themselves is compared, but not their
// place between log lines.
std::vector<std::string> played(TestRuntime& t) {
  std::vector<std::string> lines = t.log.lines();
  for (const std::string& call : t.host.calls()) lines.push_back("[host] " + call);
  return lines;
}

TEST(SessionRecorder, APlayedSessionReplaysToTheSameLogFrameForFrame) {
  const testing_support::TestFolder folder("zombie-session");
  const std::string file = folder.path() + "/session.play";
  std::vector<std::string> livePlay;
  int markers = 0;
  {
    TestRuntime live;
    SessionRecorder recorder(file, 7, {1280, 800}, 1);
    live.rt().random().seed(7);
    live.rt().loadNow(1);
    live.rt().input().setJournal(&recorder);
    // A player's evening in the menu: uneven frames (the window's first is timed from its
    // timer's start, far quicker than any a script's dt gives), the back key twice, a tap on
    // NO, the slider dragged, a host message arriving, and the phone sent to the background and
    // back twice.
    float dts[] = {0.016f, 0.021f, 0.0165f};
    for (int frame = 0; frame < 240; ++frame) {
      eng::InputFeed& in = live.rt().input();
      if (frame == 10 || frame == 40) in.setKey("Escape", true);
      if (frame == 12 || frame == 43) in.setKey("Escape", false);
      if (frame == 60) in.touch(1, eng::TouchPhase::Began, {760, 800 - 370});
      if (frame == 62) in.touch(1, eng::TouchPhase::Ended, {760, 800 - 370});
      if (frame == 100) in.touch(2, eng::TouchPhase::Began, {640, 800 - 658});
      if (frame > 100 && frame < 120) in.touch(2, eng::TouchPhase::Moved, {640.f + frame, 142});
      if (frame == 120) in.releaseAll();
      if (frame == 150)
        eng::HostInbox::post(live.host, {"AndroidAdsBridge", "VideoHandleAds1", "1"});
      if (frame == 170 || frame == 230) live.rt().lifecycle().raise(eng::AppEvent::Background);
      if (frame == 200) live.rt().lifecycle().raise(eng::AppEvent::Foreground);
      recorder.passHostMessages(live.host);
      recorder.passAppEvents(live.rt().lifecycle());
      float dt = frame == 0 ? 2.5e-7f : dts[frame % 3];
      live.rt().frame(recorder.frame(dt));
    }
    live.rt().input().setJournal(nullptr);
    livePlay = played(live);
    ASSERT_TRUE(live.rt().lifecycle().inBackground());
    markers = live.logCount("HEYZAP");
  }

  TestRuntime replay;
  replay.rt().random().seed(7);
  replay.rt().loadNow(1);
  std::ostringstream out;
  ScriptRunner runner(replay.rt(), out, 1.0f / 60);
  std::ifstream script(file);
  runner.run(script);
  EXPECT_EQ(played(replay), livePlay);
  EXPECT_TRUE(replay.rt().lifecycle().inBackground()) << "the app events replayed too";
  EXPECT_GE(markers, 1) << "the session did something worth replaying";
}

}  // namespace
