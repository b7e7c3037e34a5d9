// A runtime over the ad fixtures (tests/game/ads/fixtures), with one journal in which log lines
// and host calls stand in the order they happened.
//
// Scenes: "plain" (empty), "menu" (the menu with a bridge, its reward button and a quit panel
// whose Yes also calls the bridge's Quit), "bridges" (two bridges), "selection" (a stand-in
// for the selection controller, whose start asks for interstitial 1001).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/ads/AndroidAdsBridge.h"
#include "tests/support/test_runtime.h"

namespace ads_testing {

// What the selection controller does first when its scene starts.
class SelectionStart : public eng::Component {
 public:
  void onFirstFrame() override { AndroidAdsBridge::requestInterstitial(rt(), 1001); }
};

// Lines in test names and failure messages.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "\"" : ", \"") + l + "\"";
  return "{" + out + "}";
}

class AdScene {
 public:
  AdScene() {
    t.rt().types().add<SelectionStart>("SelectionStart");
    t.log.setSink([this](const std::string& line) {
      noteHostCalls();
      journal_.push_back("log " + line);
    });
  }
  // The journal goes before the runtime does, so teardown lines must not reach it.
  ~AdScene() { t.log.setSink({}); }

  // Loads the scene and runs its first frame.
  void start(const std::string& scene) {
    t.rt().loadNow(scene);
    t.frames(1);
  }
  eng::SceneObject* at(const std::string& path) { return t.rt().scene().find(path); }
  void tap(const std::string& path) { at(path)->get<eng::UiButton>()->tap(); }
  // Held for two frames: it counts once, when it goes down.
  void pressEscape() {
    t.rt().input().setKey("Escape", true);
    t.frames(2);
    t.rt().input().setKey("Escape", false);
    t.frames(1);
  }
  // A host-to-game message, delivered at the start of the next frame.
  void fromHost(const std::string& operation, const std::string& argument) {
    eng::HostInbox::post(t.host, {"AndroidAdsBridge", operation, argument});
    t.frames(1);
  }
  AndroidAdsBridge* bridge() { return AndroidAdsBridge::m_AndroidAdsBridge(t.rt()).get(); }
  std::string huiTuiId() { return bridge()->type().field("HuiTuiID")->print(*bridge()); }
  int hostCount(const std::string& call) const {
    int n = 0;
    for (const std::string& c : t.host.calls()) n += c == call;
    return n;
  }

  // Everything since the last look: "log LINE" and "host CALL", in order.
  std::vector<std::string> takeJournal() {
    noteHostCalls();
    return std::exchange(journal_, {});
  }

  testing_support::TestRuntime t{testing_support::gameData() + "/tests/game/ads/fixtures"};

 private:
  void noteHostCalls() {
    for (; hostSeen_ < t.host.calls().size(); ++hostSeen_)
      journal_.push_back("host " + t.host.calls()[hostSeen_]);
  }
  std::vector<std::string> journal_;
  size_t hostSeen_ = 0;
};

}  // namespace ads_testing
