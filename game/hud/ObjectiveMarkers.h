// Markers toward what the map's goal still wants: an arrowhead over each named zombie that is
// out in the map, each note still lying about, and each place the goal's news opened (mode 2's
// yard gate, once open). A target in sight gets its arrowhead just above it, pointing down at
// it; one out of sight gets it on a ring around the crosshair, pointing the way to turn (the
// ring keeps clear of the thumbs' controls at the sides). It reads the scene and draws in the
// GUI passes; it changes nothing in the game.
//
// Scene keys: mission (the object carrying the map's controller), texture (an arrowhead
// pointing up), size and ring (reference pixels, scaled by the GUI's layout factor: the
// arrowhead's side, and the ring's half width and half height about the view's middle), above
// (metres over a target's feet it points at).
//
// Contracts:
// - Targets come from the controller's goal at every GUI pass: named zombies that are running
//   (a hidden one still to come is not marked), running objects tagged "Note", and the places
//   of the news whose key reads 1. Each kind has its tint (kZombie, kNote, kPlace).
// - place() is where a world point's marker goes, in screen pixels (top-left origin), and the
//   way it points, in degrees clockwise from straight up: a point in front of the camera and
//   with room for the arrowhead over it inside the safe area is marked in place; any other on the
//   ring, on the side it lies (a point behind the camera on the side it is behind, one straight
//   behind at the bottom).
// - Without a main camera or a controller with a goal it draws nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class ObjectiveMarkers : public eng::Component {
 public:
  static constexpr eng::Color kZombie{1, 0.3f, 0.25f, 0.95f};
  static constexpr eng::Color kNote{1, 0.95f, 0.55f, 0.95f};
  static constexpr eng::Color kPlace{0.45f, 1, 0.5f, 0.95f};

  eng::ObjectRef mission;
  std::string texture = "objective_marker";
  float size = 36;
  eng::Vec2 ring{360, 200};
  float above = 2.2f;

  struct Mark {
    eng::Vec2 at;
    float degrees;
    bool inSight;
  };
  std::optional<Mark> place(eng::Vec3 world) const;

  void onGui() override;
  static void describe(eng::Describe<ObjectiveMarkers>& d);

 private:
  // The main camera's world-to-clip matrix for this screen; none without a camera or a screen.
  std::optional<eng::Mat4> worldToClip() const;
  Mark place(eng::Vec3 world, const eng::Mat4& toClip) const;
  void mark(eng::Vec3 world, const eng::Mat4& toClip, eng::Color tint) const;
};
