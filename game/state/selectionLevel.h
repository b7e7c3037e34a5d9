// The mode and level selection scene's controller. Its static `currentlvl` is the level the
// player chose (1 to 5; 0 before any choice); it outlives scene loads, so the map scene reads
// it at its start and a reloaded map replays the same level.
#pragma once

#include "engine/scene/component.h"

class selectionLevel : public eng::Component {
 public:
  static inline int currentlvl = 0;

  static void describe(eng::Describe<selectionLevel>&) {}
};
