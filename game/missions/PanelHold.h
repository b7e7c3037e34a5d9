// Keeps the map's zombies where they are while a panel covers the view (the objectives panel
// of a map's first seconds), so that no zombie reaches a player who cannot see it coming.
//
// Scene keys: panel (object).
//
// Contracts:
// - While `panel` is shown, every zombie of the scene stands still and bites no one, those
//   released or made meanwhile too; once it is hidden, they all go on, and the hold is over for
//   good. Nothing else of a zombie is touched: it can be shot while held.
// - Without a panel, or once it is gone, nothing is held.
#pragma once

#include "engine/scene/component.h"

class PanelHold : public eng::Component {
 public:
  eng::ObjectRef panel;

  void onFrame() override;

  static void describe(eng::Describe<PanelHold>& d);

 private:
  void holdZombies(bool hold);

  bool over_ = false;
};
