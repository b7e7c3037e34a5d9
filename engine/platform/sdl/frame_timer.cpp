#include "engine/platform/sdl/frame_timer.h"

#include <SDL.h>

#include <algorithm>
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
