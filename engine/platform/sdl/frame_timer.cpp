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

float FrameTimer::holdSeconds(float sinceTick, int framesPerSecond) {
  if (framesPerSecond <= 0) return 0;
  return std::max(0.f, 1.f / float(framesPerSecond) - sinceTick);
}

// Whole milliseconds, rounded up: the cap is a most, so a frame may come late but never early.
void FrameTimer::holdTo(int framesPerSecond) const {
  uint64_t now = SDL_GetPerformanceCounter();
  float since = float(double(now - last_) / double(SDL_GetPerformanceFrequency()));
  float wait = holdSeconds(since, framesPerSecond);
  if (wait > 0) SDL_Delay(Uint32(std::ceil(wait * 1000)));
}

void FpsMeter::add(float seconds) {
  windowSeconds_ += seconds;
  totalSeconds_ += seconds;
  ++windowFrames_;
  ++totalFrames_;
  if (windowSeconds_ < 1) return;
  char line[64];
  std::snprintf(line, sizeof line, "%.0f fps  %.1f ms", windowFrames_ / windowSeconds_,
                1000 * windowSeconds_ / windowFrames_);
  text_ = line;
  windowSeconds_ = 0;
  windowFrames_ = 0;
}

}  // namespace eng::sdl
