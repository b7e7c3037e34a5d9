#include "engine/render/figure_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/animator.h"

namespace eng {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A wave of period `period` seconds: sin of the phase.
float wave(float time, float period, float offset = 0) {
  return std::sin(kTau * (time / period + offset));
}

FigurePose idle(float t) {
  FigurePose p;
  p.lean = 8 + 2 * wave(t, 3.2f);
  p.sway = 3 * wave(t, 2.4f);
  p.headPitch = 10 + 3 * wave(t, 3.2f, 0.25f);
  p.headRoll = 8 * wave(t, 4.8f);
  p.shoulderL = 18 + 4 * wave(t, 2.4f);
  p.shoulderR = 14 + 4 * wave(t, 2.4f, 0.5f);
  p.elbowL = p.elbowR = 15;
  return p;
}

// A zombie's shamble: arms held out in front, legs swinging in opposition.
FigurePose walk(float t) {
  constexpr float kStride = 1.1f;
  float s = wave(t, kStride);
  FigurePose p;
  p.lean = 12 + 2 * wave(t, kStride / 2);
  p.sway = 5 * s;
  p.headPitch = 6;
  p.headRoll = -6 * s;
  p.hipL = 28 * s;
  p.hipR = -28 * s;
  // The leg swinging back bends its knee most, as a trailing foot does.
  p.kneeL = 10 + 30 * std::max(0.f, -s);
  p.kneeR = 10 + 30 * std::max(0.f, s);
  p.shoulderL = 75 + 8 * s;
  p.shoulderR = 75 - 8 * s;
  p.elbowL = p.elbowR = 10;
  return p;
}

FigurePose attack(float t) {
  constexpr float kSwing = 0.8f;
  float s = wave(t, kSwing);
  FigurePose p;
  p.lean = 22 + 10 * s;
  p.headPitch = -5 + 5 * s;
  p.shoulderL = 95 + 30 * s;
  p.shoulderR = 95 - 30 * s;
  p.elbowL = 20 - 15 * s;
  p.elbowR = 20 + 15 * s;
  p.hipL = 15;
  p.hipR = -10;
  p.kneeL = 15;
  p.kneeR = 20;
  return p;
}

FigurePose fall(float t) {
  // Speeds up as it tips, like a body giving way, then lies still.
  float k = std::clamp(t / kFallSeconds, 0.f, 1.f);
  float eased = k * k;
  FigurePose p;
  p.fall = 90 * eased;
  p.lean = 15 * (1 - eased);
  p.headPitch = -20 * eased;
  p.headRoll = 15 * eased;
  p.shoulderL = 150 * eased;
  p.shoulderR = 120 * eased;
  p.elbowL = 20 * eased;
  p.elbowR = 35 * eased;
  p.hipL = 25 * eased;
  p.hipR = 5 * eased;
  p.kneeL = 40 * eased;
  p.kneeR = 10 * eased;
  return p;
}

}  // namespace

FigurePose clipPose(std::string_view clip, float time) {
  if (clip == "idle") return idle(time);
  if (clip == "walk") return walk(time);
  if (clip == "attack") return attack(time);
  if (clip == "fall") return fall(time);
  return {};
}

FigurePose blendPoses(const FigurePose& a, const FigurePose& b, float weight) {
  float w = std::clamp(weight, 0.f, 1.f);
  auto mix = [w](float x, float y) { return x + (y - x) * w; };
  FigurePose p;
  p.lean = mix(a.lean, b.lean);
  p.sway = mix(a.sway, b.sway);
  p.headPitch = mix(a.headPitch, b.headPitch);
  p.headRoll = mix(a.headRoll, b.headRoll);
  p.shoulderL = mix(a.shoulderL, b.shoulderL);
  p.shoulderR = mix(a.shoulderR, b.shoulderR);
  p.elbowL = mix(a.elbowL, b.elbowL);
  p.elbowR = mix(a.elbowR, b.elbowR);
  p.hipL = mix(a.hipL, b.hipL);
  p.hipR = mix(a.hipR, b.hipR);
  p.kneeL = mix(a.kneeL, b.kneeL);
  p.kneeR = mix(a.kneeR, b.kneeR);
  p.fall = mix(a.fall, b.fall);
  return p;
}

FigurePose animatorPose(const Animator* animator) {
  if (!animator || !animator->isPlaying()) return {};
  FigurePose now = clipPose(animator->currentClip(), animator->timeInClip());
  if (animator->fadingClip().empty()) return now;
  return blendPoses(clipPose(animator->fadingClip(), animator->fadingTime()), now,
                    animator->blend());
}

}  // namespace eng
