// The mission controller of mode 5's map: GuardedMission, winning "mission5lock1" ..
// "mission5lock5".
#pragma once

#include "game/missions/GuardedMission.h"

class mission5 : public GuardedMission<5> {
 public:
  static void describe(eng::Describe<mission5>& d) { GuardedMission::describe(d); }
};
