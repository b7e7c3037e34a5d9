/*
 * Runs up to two clip clocks: the current clip's and, during a fade, that of the clip being left.
 * Play() cuts and drops any fade, crossFade() moves the current clip into the fading slot, and
 * advance(), called from onFrame(), moves both clocks until the fade ends. An empty fromClip_ is
 * what marks that no fade runs.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/scene/field_codecs.h"
#include "engine/services.h"

namespace eng {

bool Animator::has(const std::string& name) {
  if (std::find(clips.begin(), clips.end(), name) != clips.end()) return true;
  if (reported_.insert(name).second) reportError("the animator has no clip '" + name + "'");
  return false;
}

void Animator::Play(std::string name) {
  if (!has(name)) return;
  clip = std::move(name);
  time_ = 0;
  fromClip_.clear();
  fadeLength_ = fadeElapsed_ = 0;
}

void Animator::crossFade(const std::string& name, float seconds) {
  if (playing(name) || !has(name)) return;
  if (!isPlaying() || seconds <= 0) {
    Play(name);
    return;
  }
  // The clip being left keeps its clock, so it moves on while it fades. A fade begun during
  // another replaces the older fading clip.
  fromClip_ = clip;
  fromTime_ = time_;
  clip = name;
  time_ = 0;
  fadeLength_ = seconds;
  fadeElapsed_ = 0;
}

void Animator::Stop() {
  clip.clear();
  fromClip_.clear();
  time_ = 0;
  fadeLength_ = fadeElapsed_ = 0;
}

float Animator::blend() const {
  if (fromClip_.empty() || fadeLength_ <= 0) return 1;
  // 0.15 s into a 0.3 s fade gives 0.5.
  return std::clamp(fadeElapsed_ / fadeLength_, 0.f, 1.f);
}

void Animator::advance(float seconds) {
  if (!isPlaying()) return;
  time_ += seconds;
  if (fromClip_.empty()) return;
  fromTime_ += seconds;
  fadeElapsed_ += seconds;
  if (fadeElapsed_ >= fadeLength_) fromClip_.clear();
}

void Animator::onFrame() {
  advance(rt().time().deltaTime() * speed);
}

void Animator::describe(Describe<Animator>& d) {
  d.field("clips", &Animator::clips)
      .field("clip", &Animator::clip)
      .field("speed", &Animator::speed)
      .op("Play", &Animator::Play)
      .op("CrossFade", &Animator::CrossFade)
      .op("Stop", &Animator::Stop);
}

}  // namespace eng
