// Poses of the jointed figure, as pure functions of a clip, its time and a blend, so that they
// can be checked without a window.
//
//   FigurePose     joint angles in degrees; 0 everywhere is standing straight, arms down
//   clipPose       the pose of a clip at a time: "idle" sways, "walk" swings legs and arms,
//                  "attack" reaches forward, "fall" tips over backwards and then lies still;
//                  the first three loop, "fall" holds its last pose; any other clip (or none)
//                  is the rest pose
//   blendPoses     a straight mix of two poses, weight 0 gives the first
//   animatorPose   what an Animator shows now, cross-fade included (null: the rest pose)
//
// Angles are signed so that a positive value moves a limb forward (towards +z) or the body
// over: `lean` and `headPitch` bend forward, `shoulder*` raise an arm in front, `elbow*` bend
// the forearm up, `hip*` swing a leg forward, `knee*` bend the shin back, `sway` and `headRoll`
// tilt towards +x, `fall` tips the whole body backwards about the feet.
#pragma once

#include <string_view>

namespace eng {

class Animator;

struct FigurePose {
  float lean = 0, sway = 0;
  float headPitch = 0, headRoll = 0;
  float shoulderL = 0, shoulderR = 0, elbowL = 0, elbowR = 0;
  float hipL = 0, hipR = 0, kneeL = 0, kneeR = 0;
  float fall = 0;

  bool operator==(const FigurePose&) const = default;
};

// How long "fall" takes to reach the ground.
constexpr float kFallSeconds = 0.9f;

FigurePose clipPose(std::string_view clip, float time);
FigurePose blendPoses(const FigurePose& a, const FigurePose& b, float weight);
FigurePose animatorPose(const Animator* animator);

}  // namespace eng
