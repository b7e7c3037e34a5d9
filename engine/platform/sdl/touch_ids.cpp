/*
 * Hands out ids by searching upward from 1 past the three places an id can sit: mapped to a
 * platform finger, claimed without one, or leaving. Letting go moves an id to the leaving set,
 * which nextFrame() empties.
 */
#include "engine/platform/sdl/touch_ids.h"

#include <algorithm>

namespace eng::sdl {

int TouchIds::smallestFree() const {
  auto taken = [this](int id) {
    return claimed_.count(id) > 0 || leaving_.count(id) > 0 ||
           std::any_of(ids_.begin(), ids_.end(),
                       [id](const auto& entry) { return entry.second == id; });
  };
  // With 1 held by a finger and 2 still leaving, the answer is 3.
  int id = 1;
  while (taken(id)) ++id;
  return id;
}

int TouchIds::down(int64_t finger) {
  // A repeated down for a held finger keeps its id.
  if (auto known = find(finger)) return *known;
  int id = smallestFree();
  ids_[finger] = id;
  return id;
}

std::optional<int> TouchIds::find(int64_t finger) const {
  auto it = ids_.find(finger);
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

void TouchIds::up(int64_t finger) {
  auto it = ids_.find(finger);
  if (it == ids_.end()) return;
  leaving_.insert(it->second);
  ids_.erase(it);
}

void TouchIds::release(int id) {
  if (claimed_.erase(id) > 0) leaving_.insert(id);
}

void TouchIds::releaseAll() {
  for (const auto& [finger, id] : ids_) leaving_.insert(id);
  leaving_.insert(claimed_.begin(), claimed_.end());
  ids_.clear();
  claimed_.clear();
}

int TouchIds::claim() {
  int id = smallestFree();
  claimed_.insert(id);
  return id;
}

}  // namespace eng::sdl
