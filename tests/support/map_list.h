// The game's maps as its scene list holds them, for tests that mean "every map": a new map in
// scenes/scenes.json is covered without editing them. A map is a scene whose file places the
// player (a top-level object "Player"); the menus and the splash place none.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/data_reader.h"
#include "engine/scene/reflect.h"
#include "engine/scene/scene_catalog.h"
#include "tests/support/test_runtime.h"

namespace testing_support {

inline bool placesThePlayer(const std::string& scene) {
  std::ifstream file(gameData() + "/scenes/" + scene + ".json");
  nlohmann::json json = nlohmann::json::parse(file);
  for (const nlohmann::json& entry : json.at("objects"))
    if (entry.value("name", "") == "Player") return true;
  return false;
}

// Every map, in the scene list's order.
inline std::vector<std::string> everyMap() {
  eng::TypeRegistry noTypes;
  eng::SceneCatalog catalog(readerOf(gameData()), noTypes);
  std::vector<std::string> maps;
  for (int i = 0; i < catalog.count(); ++i)
    if (placesThePlayer(catalog.name(i))) maps.push_back(catalog.name(i));
  return maps;
}

}  // namespace testing_support
