// The kill label: a UI text on the label's own object that shows "Kill :" and the kill count.
//
// KillEnmey is the count: one per runtime, 0 when the runtime starts, never reset, so the label
// keeps counting across missions. Only the weapon-hit hook (game/world/KillHooks.h) raises it.
#pragma once

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

namespace eng {
class Services;
}

class KillEnemey : public eng::Component {
 public:
  static int& KillEnmey(eng::Services& rt);

  void onFirstFrame() override;
  void onFrame() override;
  static void describe(eng::Describe<KillEnemey>&) {}

 private:
  eng::Ref<eng::UiText> KillText;
};
