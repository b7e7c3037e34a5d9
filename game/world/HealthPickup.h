// A health pack: the player uses it (the kit's use action sends PickUpItem to an aimed object
// tagged "Usable" and up through its parents) to get hit points back.
//
// Scene keys: "healthToAdd" (hit points per use), "removeOnUse", "pickupSound", "fullSound"
// (clip names, may be empty), "healthPickupReticle" (a texture for the scene's own use).
// Operation: "PickUpItem".
//
// Contracts:
// - At its start it finds the player through the camera rig on the main camera (its
//   playerObj); using it needs that rig and a kit player on that object, or it logs and stops.
// - Below the maximum: heal by healthToAdd (the kit caps it and heals no dead player), play
//   pickupSound at the pack at volume 0.75, and leave the scene when removeOnUse is set.
//   At or above the maximum: play fullSound the same way; the pack stays.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kit {
class Player;
}

class HealthPickup : public eng::Component {
 public:
  static constexpr float kSoundVolume = 0.75f;

  float healthToAdd = 25;
  bool removeOnUse = true;
  std::string pickupSound;
  std::string fullSound;
  std::string healthPickupReticle;

  void onFirstFrame() override;
  void PickUpItem();

  static void describe(eng::Describe<HealthPickup>& d);

 private:
  kit::Player* player() const;
  void playSound(const std::string& clip);

  eng::ObjectRef playerObj;
  eng::ObjectRef myTransform;
};
