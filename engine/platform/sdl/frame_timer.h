// Frame pacing and the frame-rate corner.
//
//   FrameTimer   real seconds since the last tick, capped at kMaxFrame so that a stall (a
//                dragged window, a breakpoint) does not become one giant step of game time;
//                and the pacing that holds frames to a cap (Runtime::frameCap) by sleeping
//   FpsMeter     frames per second and the mean frame time over the last second, as a line of
//                text, and the mean over the whole run for a closing report
#pragma once

#include <cstdint>
#include <string>

namespace eng::sdl {

class FrameTimer {
 public:
  static constexpr float kMaxFrame = 0.1f;

  FrameTimer();
  // The capped time since the previous tick (or since construction); `raw` gets it uncapped.
  float tick(float* raw = nullptr);
  // Sleeps until a frame of 1 / framesPerSecond has passed since the previous tick; a cap of 0
  // or less, or a frame already that long, does not wait.
  void holdTo(int framesPerSecond) const;
  // How long holdTo waits when `sinceTick` seconds have passed since the previous tick.
  static float holdSeconds(float sinceTick, int framesPerSecond);

 private:
  uint64_t last_;
};

class FpsMeter {
 public:
  void add(float seconds);
  // "60 fps  16.7 ms" for the last full second ("-- fps" before the first one).
  const std::string& text() const { return text_; }
  long frames() const { return totalFrames_; }
  double meanSeconds() const { return totalFrames_ ? totalSeconds_ / totalFrames_ : 0; }

 private:
  double windowSeconds_ = 0, totalSeconds_ = 0;
  long windowFrames_ = 0, totalFrames_ = 0;
  std::string text_ = "-- fps";
};

}  // namespace eng::sdl
