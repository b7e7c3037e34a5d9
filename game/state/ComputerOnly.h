// Something only a computer's player needs (a line about keys and the mouse): its object puts
// itself away the first time it would show on a phone (eng::Host::onPhone), and stays as the
// scene made it anywhere else.
#pragma once

#include "engine/scene/component.h"

class ComputerOnly : public eng::Component {
 public:
  void onFirstFrame() override;
  static void describe(eng::Describe<ComputerOnly>&) {}
};
