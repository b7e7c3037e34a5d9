// The small maps of modes 2 to 6 (tests/game/missions/variants): one scene per controller,
// map2 .. map6, each with the player, groups, start and spawn points, notes container and
// panels of the template "rig", its named zombies under "Named", and its doors or waves.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/store/progress_store.h"
#include "game/state/selectionLevel.h"
#include "kit/player.h"
#include "tests/support/test_runtime.h"

class VariantMap : public ::testing::Test {
 protected:
  VariantMap() : k(testing_support::gameData() + "/tests/game/missions/variants") {}

  void start(const std::string& scene, int level) {
    selectionLevel::currentlvl(k.rt()) = level;
    k.rt().loadNow(scene);
    k.frames(1);
  }

  eng::SceneObject& at(const std::string& path) { return *k.rt().scene().find(path); }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  bool won() { return shown("Rig/Canvas/WinPanel"); }
  kit::Player& player() { return *at("Rig/Player").get<kit::Player>(); }
  int key(const std::string& name) { return k.store->getInt(name); }
  bool call(const std::string& operation) { return at("Mission").callOperation(operation) > 0; }
  int count(const std::string& name) {
    int n = 0;
    for (eng::SceneObject* o : k.rt().scene().ordered()) n += o->name() == name;
    return n;
  }
  // Named zombies leave the scene as the kit removes a killed enemy: at the end of the frame,
  // so the controller finds them gone in the frame after.
  void kill(const std::vector<std::string>& names) {
    for (const std::string& name : names) at("Named/" + name).remove();
    k.frames(2);
  }
  // Modes 3 and 4: the second wave stays hidden until the last of `first` is gone, then shows
  // once per map run, logging itself once.
  void expectSecondWaveOnceAfter(std::vector<std::string> first) {
    std::string last = first.back();
    first.pop_back();
    kill(first);
    EXPECT_FALSE(shown("Wave2"));
    kill({last});
    EXPECT_TRUE(shown("Wave2"));
    EXPECT_EQ(key("zombie3"), 1);
    at("Wave2").setActive(false);
    k.frames(3);
    EXPECT_FALSE(shown("Wave2")) << "once per map run";
    EXPECT_EQ(k.logCount("i am in the wave2"), 1);
  }
  // Every unlock key of the six modes that the store holds.
  std::vector<std::string> unlockKeys() {
    static const std::regex unlock("levelComplete[0-9]+|mode[0-9]+|mission[0-9]lock[0-9]+");
    std::vector<std::string> out;
    for (const auto& [name, value] : k.store->entries())
      if (std::regex_match(name, unlock)) out.push_back(name);
    return out;
  }

  testing_support::TestRuntime k;
};
