// How hard the chosen level of a map is: the map's zombies are tuned by the level
// (selectionLevel::currentlvl) before they first move, so that the first levels of a mode give
// a new player time to look round and each level after is harder.
//
// Each list holds a factor for levels 1 to 5, in order: chaseSpeed and attackDamage of every
// zombie are multiplied by theirs, attackInterval by its own (above 1: slower bites). The
// defaults leave level 4 and 5 as the scene made its zombies; a scene may set its own lists.
//
// Scene keys: chaseSpeed, attackDamage, attackInterval (lists of five numbers).
//
// Contracts:
// - At its first frame it tunes every zombie of the scene, hidden ones (groups still to be
//   released) included, once; zombies made later (level 5's spawning) keep their template's
//   settings.
// - A level outside 1 to 5, or a list shorter than the level, changes nothing of that setting.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class LevelDifficulty : public eng::Component {
 public:
  std::vector<float> chaseSpeed{0.7f, 0.8f, 0.9f, 1, 1};
  std::vector<float> attackDamage{0.4f, 0.55f, 0.75f, 1, 1};
  std::vector<float> attackInterval{1.5f, 1.3f, 1.15f, 1, 1};

  void onFirstFrame() override;

  static void describe(eng::Describe<LevelDifficulty>& d);
};
