// The player: hit points, healing and damage, death, the zoomed flag, the use action, and
// where the player aims from.
//
// Scene keys: "hitPoints", "maximumHitPoints", "useReach" (metres), "bulletTimeScale",
// "view" (the object whose position and forward the player aims along; empty: the main
// camera, or else the player's own object at eye height).
// Operations: "ApplyDamage" (amount), "heal" (amount).
//
// Contracts:
// - heal() caps at the maximum and does nothing while the hit points are below 1.
// - damage() does nothing while they are below 1; when a blow leaves them below 1 the death
//   hook (kit/hooks.h) runs, once. Hit points never go below 0.
// - A negative amount heals or damages nothing.
// - damageFrom() is damage() from a known place (a bite): each such blow that lands is counted
//   and its place kept, so that the HUD can point where it came from.
// - When it starts, the player sets the time scale to 1. Its own time effect (bullet time on
//   bulletTimePress) acts only while the time scale is above 0, so a paused game stays paused.
// - The player is the listener: every frame it puts the audio listener at its aim origin.
// - The use action sends "PickUpItem" and then "ActivateObject" up through the parents of the
//   aimed object, when that object is tagged "Usable" and within useReach; once per press of
//   useHold (holding it does not repeat).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {
class Scene;
}

namespace kit {

class Player : public eng::Component {
 public:
  float hitPoints = 80;
  float maximumHitPoints = 80;
  bool zoomed = false;
  float useReach = 2.5f;
  float bulletTimeScale = 0.5f;
  eng::ObjectRef view;

  static constexpr float kEyeHeight = 1.6f;

  bool dead() const { return hitPoints < 1; }
  void heal(float amount);
  void damage(float amount);
  void damageFrom(float amount, eng::Vec3 from);
  long blowsFromPlaces() const { return blowsFromPlaces_; }
  eng::Vec3 lastBlowFrom() const { return lastBlowFrom_; }
  void ApplyDamage(float amount) { damage(amount); }

  // Where shots and the use action start, and the unit direction they go.
  eng::Vec3 aimOrigin() const;
  eng::Vec3 aimDirection() const;

  void onFirstFrame() override;
  void onFrame() override;
  void onPhysicsStep() override;
  static void describe(eng::Describe<Player>& d);

 private:
  const eng::SceneObject* viewObject() const;
  void use();

  bool useWasHeld_ = false;
  long blowsFromPlaces_ = 0;
  eng::Vec3 lastBlowFrom_{0, 0, 0};
};

// The player of the scene (hidden or not); null when the scene has none.
Player* findPlayer(const eng::Scene& scene);

}  // namespace kit
