// The kill label: a UI text on the label's own object that shows "Kill :" and the kill count.
//
// KillEnmey is the count: process-wide, 0 when the process starts, never reset, so the label
// keeps counting across missions. Only the weapon-hit hook (game/world/KillHooks.h) raises it.
#pragma once

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

class KillEnemey : public eng::Component {
 public:
  static inline int KillEnmey = 0;

  void onFirstFrame() override;
  void onFrame() override;
  static void describe(eng::Describe<KillEnemey>&) {}

 private:
  eng::Ref<eng::UiText> KillText;
};
