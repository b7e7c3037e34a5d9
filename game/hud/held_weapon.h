// The weapon in the player's hands: of the scene's weapons, the one whose object is shown (the
// shown weapon is the one that fires). A map's weapons are all there from its start, shown or
// hidden, so they are looked up once, on first use.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kit {
class Weapon;
}

class HeldWeapon {
 public:
  // Null when no weapon is shown.
  kit::Weapon* in(const eng::Scene& scene);
  // Whether a straight shot of the shown weapon would hit an enemy now (false with none shown).
  bool aimsAtEnemy(const eng::Scene& scene);

 private:
  bool lookedUp_ = false;
  std::vector<eng::Ref<kit::Weapon>> weapons_;
};
