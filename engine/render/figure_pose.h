// Poses of the jointed figure, as pure functions of the clips (engine/render/figure_clips.h),
// a time and a blend, so that they can be checked without a window.
//
//   FigurePose     joint angles in degrees; 0 everywhere is standing straight, arms down
//   blendPoses     a straight mix of two poses, weight 0 gives the first
//   animatorPose   what an Animator shows now, cross-fade included (null: the rest pose)
//
// Angles are signed so that a positive value moves a limb forward (towards +z) or the body
// over: `lean` and `headPitch` bend forward, `shoulder*` raise an arm in front, `elbow*` bend
// the forearm up, `hip*` swing a leg forward, `knee*` bend the shin back, `sway` and `headRoll`
// tilt towards +x, `fall` tips the whole body backwards about the feet.
#pragma once

namespace eng {

class Animator;
class FigureClips;

struct FigurePose {
  float lean = 0, sway = 0;
  float headPitch = 0, headRoll = 0;
  float shoulderL = 0, shoulderR = 0, elbowL = 0, elbowR = 0;
  float hipL = 0, hipR = 0, kneeL = 0, kneeR = 0;
  float fall = 0;

  bool operator==(const FigurePose&) const = default;
};

FigurePose blendPoses(const FigurePose& a, const FigurePose& b, float weight);
FigurePose animatorPose(const Animator* animator, const FigureClips& clips);

}  // namespace eng
