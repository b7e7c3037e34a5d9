// What the controls' tests share: a data folder made of this folder's fixture scenes plus the
// game's own input map and touch-controls template (so the tests play the real template), a
// receiver that writes down the messages it gets, and touch helpers.
//
// Scenes: "buttons" (touch buttons sending to a MessageLog), "joysticks" (a fixed joystick that
// controls a second one), "rig" (the touch controls, a player with the hub and the kit's parts,
// the look on the view and the rig on the main camera below it).
#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "tests/support/scratch_data.h"
#include "tests/support/test_runtime.h"

namespace controls_testing {

class MessageLog : public eng::Component {
 public:
  std::vector<std::string> got;

  void down() { got.push_back("down"); }
  void hold() { got.push_back("hold"); }
  void upInside() { got.push_back("upInside"); }
  void upOutside() { got.push_back("upOutside"); }
  int count(const std::string& message) const {
    int n = 0;
    for (const std::string& m : got) n += m == message;
    return n;
  }

  static void describe(eng::Describe<MessageLog>& d) {
    d.op("down", &MessageLog::down)
        .op("hold", &MessageLog::hold)
        .op("upInside", &MessageLog::upInside)
        .op("upOutside", &MessageLog::upOutside);
  }
};

inline std::string dataFolder() {
  static const testing_support::ScratchData folder("controls", "tests/game/controls/data/scenes",
                                                   {"touch_controls"});
  return folder.path();
}

struct ControlsRuntime : testing_support::TestRuntime {
  explicit ControlsRuntime(const std::string& scene) : TestRuntime(dataFolder()) {
    rt().types().add<MessageLog>("MessageLog");
    rt().loadNow(scene);
  }

  eng::SceneObject& find(const std::string& path) { return *rt().scene().find(path); }
  template <class T>
  T& at(const std::string& path) {
    return *find(path).get<T>();
  }
};

}  // namespace controls_testing
