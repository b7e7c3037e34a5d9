// The mission controller of mode 6's map: GuardedMission, winning "mission6lock1" ..
// "mission6lock5".
#pragma once

#include "game/missions/GuardedMission.h"

class mission6 : public GuardedMission<6> {
 public:
  static void describe(eng::Describe<mission6>& d) { GuardedMission::describe(d); }
};
