// A low-poly humanoid of boxes (torso, head, arms in two parts, legs in two parts, eyes),
// posed each frame from the Animator on the same object and the clips the renderer holds
// (engine/render/figure_clips.h).
//
// Scene keys: "height" (metres, feet to crown), "skinColor", "shirtColor", "pantsColor",
// "eyeColor".
//
// The figure stands on its object's position, faces the object's forward (+z) and has its
// right hand on +x.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/figure_pose.h"
#include "engine/scene/component.h"

namespace eng {

struct FigurePart {
  enum class Kind { Skin, Shirt, Pants, Eye };
  enum class Name {
    Torso,
    Head,
    EyeL,
    EyeR,
    UpperArmL,
    ForearmL,
    UpperArmR,
    ForearmR,
    ThighL,
    ShinL,
    ThighR,
    ShinR
  };
  Name name;
  Kind kind;
  Mat4 local;  // a unit box (-0.5..0.5 on each axis) to the figure's own space

  // The part's centre in the figure's own space.
  Vec3 centre() const { return Vec3(local[3]); }
};

// Every part of a figure `height` metres tall, in the order of FigurePart::Name.
std::vector<FigurePart> figureParts(const FigurePose& pose, float height);

class FigureShape : public Component {
 public:
  float height = 1.8f;
  Color skinColor{0.42f, 0.55f, 0.36f, 1};
  Color shirtColor{0.33f, 0.28f, 0.36f, 1};
  Color pantsColor{0.22f, 0.22f, 0.27f, 1};
  Color eyeColor{0.95f, 0.15f, 0.1f, 1};

  // The pose the figure shows now.
  FigurePose pose(const FigureClips& clips) const;
  const Color& colorOf(FigurePart::Kind kind) const;

  static void describe(Describe<FigureShape>& d);
};

}  // namespace eng
