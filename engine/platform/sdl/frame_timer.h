// Frame pacing and the frame-rate corner.
//
//   FrameTimer   real seconds since the last tick, capped at kMaxFrame so that a stall (a
//                dragged window, a breakpoint) does not become one giant step of game time;
//                and the pacing that holds frames to a cap (Runtime::frameCap) by sleeping.
//                Each frame has a slot one period after the last one's, so a wake-up that
//                comes late is made up by the next frame and the rate holds on average.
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
  // Sleeps until this frame's slot for a cap of framesPerSecond; a cap of 0 or less does not
  // wait (and forgets the slots).
  void holdTo(int framesPerSecond);
  // When the slot after one due at `due` starts, the previous frame having ticked at `lastTick`
  // (seconds on any one clock): one period after `due`; one after `lastTick` when there was no
  // slot (`due` below 0) or that frame came a whole period late.
  static double nextSlot(double due, double lastTick, int framesPerSecond);

 private:
  uint64_t last_;
  double due_ = -1;  // seconds on the performance counter; below 0: no slot yet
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
