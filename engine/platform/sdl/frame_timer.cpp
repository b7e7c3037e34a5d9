/*
 * Measures frames on SDL's performance counter, sleeps to hold a cap and averages frame times.
 * holdTo() judges lateness by the last_ that tick() stored.
 */
#include "engine/platform/sdl/frame_timer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng::sdl {

FrameTimer::FrameTimer() : last_(SDL_GetPerformanceCounter()) {}

float FrameTimer::tick(float* raw) {
  uint64_t now = SDL_GetPerformanceCounter();
  float seconds = float(double(now - last_) / double(SDL_GetPerformanceFrequency()));
  last_ = now;
  if (raw) *raw = seconds;
  return std::min(seconds, kMaxFrame);
}

// At 50 fps with `due` 1.00, a tick at 1.005 gives 1.02, keeping the rhythm. A tick at 1.03 is
// past 1.02, so the slots restart from it at 1.05.
double FrameTimer::nextSlot(double due, double lastTick, int framesPerSecond) {
  double period = 1.0 / framesPerSecond;
  if (due < 0 || lastTick > due + period) return lastTick + period;
  return due + period;
}

// Whole milliseconds, rounded up: a frame may start late, never before its slot.
void FrameTimer::holdTo(int framesPerSecond) {
  if (framesPerSecond <= 0) {
    due_ = -1;
    return;
  }
  double frequency = double(SDL_GetPerformanceFrequency());
  due_ = nextSlot(due_, double(last_) / frequency, framesPerSecond);
  double wait = due_ - double(SDL_GetPerformanceCounter()) / frequency;
  if (wait > 0) SDL_Delay(Uint32(std::ceil(wait * 1000)));
}

void FpsMeter::add(float seconds) {
  windowSeconds_ += seconds;
  totalSeconds_ += seconds;
  ++windowFrames_;
  ++totalFrames_;
  // The window ends on the frame that fills the second, so its real length divides: 24 frames in
  // 1.2 s give 20 fps and 50.0 ms.
  if (windowSeconds_ < 1) return;
  char line[64];
  std::snprintf(line, sizeof line, "%.0f fps  %.1f ms", windowFrames_ / windowSeconds_,
                1000 * windowSeconds_ / windowFrames_);
  text_ = line;
  windowSeconds_ = 0;
  windowFrames_ = 0;
}

}  // namespace eng::sdl
