// Writes a played session as a headless-runner script: every input the game was fed, every
// host message it was sent, every app event the system raised, and each frame with its time,
// so that
//   zombie --headless --seed N --screen WxH --store FRESH --script FILE
// replays it to the same log lines, frame for frame. The file's first lines say that command.
#pragma once

#include <fstream>
#include <map>
#include <string>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/lifecycle/app_lifecycle.h"

class SessionRecorder : public eng::InputJournal {
 public:
  // Throws std::runtime_error when the file cannot be written.
  SessionRecorder(const std::string& file, uint64_t seed, eng::Vec2 screen, int firstScene);
  ~SessionRecorder() override;

  void key(const std::string& name, bool down) override;
  void button(const std::string& name, bool down) override;
  void axis(const std::string& name, float value) override;
  void touch(int fingerId, eng::TouchPhase phase, eng::Vec2 position) override;
  void gyro(eng::Vec3 deviceRate, eng::DeviceHold hold) override;

  // The host's messages for the coming frame: written down, then handed back to it.
  void passHostMessages(eng::Host& host);
  // The app events the coming frame will answer.
  void passAppEvents(const eng::AppLifecycle& lifecycle);
  // The game is about to run one frame of `dt` seconds. Returns the time the frame must run for
  // the replay to match: `dt` held within what a script's `dt` takes (replayableFrame), as the
  // window's first frame, timed from its timer's start, can be far quicker than any it allows.
  [[nodiscard]] float frame(float dt);

 private:
  void write(const std::string& line);
  void flushFrames();

  std::ofstream out_;
  std::map<std::string, float> axes_;  // an axis fed its old value again is not written
  std::string gyro_ = "sensor gyro 0 0 0 upright";  // the last rate written
  float dt_ = -1;
  long pendingFrames_ = 0;
};
