// Frame time and the game clock.
//
// Scaled time (deltaTime, gameClock, sinceLoad, physics steps) stops at time scale 0; unscaled
// time always runs. Physics steps at a fixed scaled interval and catches up at most
// kMaxPhysicsSteps per frame, so one slow frame cannot snowball into a slower one.
#pragma once

#include <algorithm>

namespace eng {

class FrameClock {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr int kMaxPhysicsSteps = 5;

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = std::max(0.f, s); }

  float deltaTime() const { return delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  // An average of recent scaled frame times, for motion that should not twitch on one slow frame.
  float smoothDeltaTime() const { return smooth_; }
  double gameClock() const { return gameClock_; }
  double unscaledClock() const { return unscaledClock_; }
  float sinceLoad() const { return sinceLoad_; }
  long frameCount() const { return frames_; }
  // The physics step's length, inside a step and outside it alike.
  float fixedDeltaTime() const { return kPhysicsStep; }
  // Physics steps begun since the clock started, the current one included: what is worked out
  // once per step for many components keys on it.
  long physicsStepCount() const { return physicsSteps_; }

 protected:
  // What the runtime drives, published by FrameClockDriver below.

  // Starts a frame of `dt` real seconds; returns how many physics steps it owes.
  int advance(float dt) {
    unscaledDelta_ = std::max(0.f, dt);
    delta_ = unscaledDelta_ * timeScale_;
    smooth_ = frames_ == 0 ? delta_ : smooth_ + (delta_ - smooth_) * 0.2f;
    gameClock_ += delta_;
    unscaledClock_ += unscaledDelta_;
    sinceLoad_ += delta_;
    ++frames_;
    physicsDebt_ += delta_;
    int steps = 0;
    while (physicsDebt_ >= kPhysicsStep && steps < kMaxPhysicsSteps) {
      physicsDebt_ -= kPhysicsStep;
      ++steps;
    }
    if (steps == kMaxPhysicsSteps) physicsDebt_ = std::min(physicsDebt_, kPhysicsStep);
    return steps;
  }
  void sceneLoaded() { sinceLoad_ = 0; }
  void beginPhysicsStep() { ++physicsSteps_; }

 private:
  float timeScale_ = 1;
  float delta_ = 0, unscaledDelta_ = 0, smooth_ = 0;
  double gameClock_ = 0, unscaledClock_ = 0;
  float sinceLoad_ = 0;
  float physicsDebt_ = 0;
  long frames_ = 0;
  long physicsSteps_ = 0;
};

// The clock as the runtime holds it: it starts each frame and each physics step.
class FrameClockDriver final : public FrameClock {
 public:
  using FrameClock::advance;
  using FrameClock::beginPhysicsStep;
  using FrameClock::sceneLoaded;
};

}  // namespace eng
