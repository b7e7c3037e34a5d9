/*
 * Mixes poses joint by joint, and builds an animator's pose from its current clip, blended during
 * a fade with the fading clip sampled at its own time.
 */
#include "engine/render/figure_pose.h"

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/render/figure_clips.h"

namespace eng {

FigurePose blendPoses(const FigurePose& a, const FigurePose& b, float weight) {
  float w = std::clamp(weight, 0.f, 1.f);
  auto mix = [w](float x, float y) { return x + (y - x) * w; };
  // Fields are listed by hand: one added to FigurePose but not here would keep its default in
  // blended poses. Angles 10 and 30 at weight 0.25 give 15.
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

FigurePose animatorPose(const Animator* animator, const FigureClips& clips) {
  if (!animator || !animator->isPlaying()) return {};
  FigurePose now = clips.pose(animator->currentClip(), animator->timeInClip());
  if (animator->fadingClip().empty()) return now;
  // The fading clip goes first because blend() weighs the second pose, rising towards the current
  // clip.
  return blendPoses(clips.pose(animator->fadingClip(), animator->fadingTime()), now,
                    animator->blend());
}

}  // namespace eng
