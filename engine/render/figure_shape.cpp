/*
 * Turns a pose into a list of boxes by walking a chain of joint matrices. figureParts derives each
 * joint from its parent's matrix, pelvis to torso to neck and arms, pelvis to legs, so turning one
 * joint carries everything hung from it. A box's size is applied last, to a copy of its joint, and
 * so never reaches the next joint. FigureShape supplies the pose from the Animator on its object
 * and the colour for each kind of part.
 */
#include "engine/render/figure_shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace eng {

namespace {

// Proportions of a 1.8 m figure; everything scales with the height.
constexpr float kHipHeight = 0.9f, kHipSpread = 0.11f;
// Thigh plus shin must equal kHipHeight (0.45 + 0.45 = 0.9), or the soles of a straight figure
// leave y = 0.
constexpr float kThigh = 0.45f, kShin = 0.45f;
constexpr float kTorsoHeight = 0.58f, kTorsoWidth = 0.42f, kTorsoDepth = 0.24f;
constexpr float kShoulderSpread = 0.28f, kShoulderDrop = 0.06f;
constexpr float kUpperArm = 0.32f, kForearm = 0.3f;
constexpr float kHead = 0.26f;

Mat4 turnX(const Mat4& m, float degrees) {
  return glm::rotate(m, glm::radians(degrees), Vec3(1, 0, 0));
}
Mat4 turnZ(const Mat4& m, float degrees) {
  return glm::rotate(m, glm::radians(degrees), Vec3(0, 0, 1));
}
Mat4 move(const Mat4& m, float x, float y, float z) {
  return glm::translate(m, Vec3(x, y, z));
}
// A box of the given size whose centre sits `drop` below (or, negative, above) the joint.
Mat4 hang(const Mat4& joint, Vec3 size, float drop) {
  return glm::scale(move(joint, 0, -drop, 0), size);
}

}  // namespace

std::vector<FigurePart> figureParts(const FigurePose& pose, float height) {
  using N = FigurePart::Name;
  using K = FigurePart::Kind;
  std::vector<FigurePart> parts;
  Mat4 figure = glm::scale(Mat4(1), Vec3(height / 1.8f));

  // Falling tips the body backwards about the heels, lifted so the lying back rests on the
  // ground instead of sinking into it.
  float lift = std::sin(glm::radians(pose.fall)) * kTorsoDepth / 2;
  // At fall 90 the torso's back, 0.12 behind its middle, points straight down and lift is 0.12, so
  // it lies at y = 0. The turn comes ahead of the move up to the hips so that its axis stays at
  // the feet.
  Mat4 pelvis = move(turnX(move(figure, 0, lift, 0), -pose.fall), 0, kHipHeight, 0);

  Mat4 torso = turnZ(turnX(pelvis, pose.lean), -pose.sway);
  parts.push_back({N::Torso, K::Shirt,
                   hang(torso, {kTorsoWidth, kTorsoHeight, kTorsoDepth}, -kTorsoHeight / 2)});

  Mat4 neck = turnZ(turnX(move(torso, 0, kTorsoHeight, 0), pose.headPitch), -pose.headRoll);
  parts.push_back(
      {N::Head, K::Skin, hang(neck, Vec3(kHead * 0.9f, kHead, kHead), -kHead / 2 - 0.02f)});
  for (float side : {-1.f, 1.f}) {
    Mat4 eye = move(neck, side * 0.055f, kHead * 0.62f, kHead / 2);
    parts.push_back(
        {side < 0 ? N::EyeL : N::EyeR, K::Eye, glm::scale(eye, Vec3(0.05f, 0.03f, 0.02f))});
  }

  struct Limb {
    N upper, lower;
    float side, shoulder, elbow, hip, knee;
  };
  const Limb left{N::UpperArmL, N::ForearmL, -1,        pose.shoulderL,
                  pose.elbowL,  pose.hipL,   pose.kneeL};
  const Limb right{N::UpperArmR, N::ForearmR, 1,         pose.shoulderR,
                   pose.elbowR,  pose.hipR,   pose.kneeR};
  for (const Limb& l : {left, right}) {
    // Arms start from the torso and follow lean and sway; the hips below start from the pelvis, so
    // the legs do not.
    Mat4 shoulder =
        turnX(move(torso, l.side * kShoulderSpread, kTorsoHeight - kShoulderDrop, 0), -l.shoulder);
    parts.push_back({l.upper, K::Shirt, hang(shoulder, {0.12f, kUpperArm, 0.12f}, kUpperArm / 2)});
    Mat4 elbow = turnX(move(shoulder, 0, -kUpperArm, 0), -l.elbow);
    parts.push_back({l.lower, K::Skin, hang(elbow, {0.1f, kForearm, 0.1f}, kForearm / 2)});
  }
  // A second loop, because the parts must come out in the order of FigurePart::Name: both arms
  // before either leg.
  for (const Limb& l : {left, right}) {
    Mat4 hip = turnX(move(pelvis, l.side * kHipSpread, 0, 0), -l.hip);
    parts.push_back({l.upper == N::UpperArmL ? N::ThighL : N::ThighR, K::Pants,
                     hang(hip, {0.16f, kThigh, 0.18f}, kThigh / 2)});
    // The knee keeps its sign where the other limb joints negate theirs: a positive turn about x
    // swings a hanging box back, towards -z.
    Mat4 knee = turnX(move(hip, 0, -kThigh, 0), l.knee);
    parts.push_back({l.upper == N::UpperArmL ? N::ShinL : N::ShinR, K::Pants,
                     hang(knee, {0.14f, kShin, 0.16f}, kShin / 2)});
  }
  return parts;
}

FigurePose FigureShape::pose(const FigureClips& clips) const {
  return animatorPose(object().get<Animator>(), clips);
}

const Color& FigureShape::colorOf(FigurePart::Kind kind) const {
  switch (kind) {
    case FigurePart::Kind::Skin:
      return skinColor;
    case FigurePart::Kind::Shirt:
      return shirtColor;
    case FigurePart::Kind::Pants:
      return pantsColor;
    case FigurePart::Kind::Eye:
      return eyeColor;
  }
  return skinColor;
}

void FigureShape::describe(Describe<FigureShape>& d) {
  d.field("height", &FigureShape::height)
      .field("skinColor", &FigureShape::skinColor)
      .field("shirtColor", &FigureShape::shirtColor)
      .field("pantsColor", &FigureShape::pantsColor)
      .field("eyeColor", &FigureShape::eyeColor);
}

}  // namespace eng
