#include "engine/platform/sdl/touch_ids.h"

#include <algorithm>

namespace eng::sdl {

int TouchIds::down(int64_t finger) {
  if (auto known = find(finger)) return *known;
  auto taken = [this](int id) {
    return std::any_of(ids_.begin(), ids_.end(),
                       [id](const auto& entry) { return entry.second == id; });
  };
  int id = 1;
  while (taken(id)) ++id;
  ids_[finger] = id;
  return id;
}

std::optional<int> TouchIds::find(int64_t finger) const {
  auto it = ids_.find(finger);
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

}  // namespace eng::sdl
