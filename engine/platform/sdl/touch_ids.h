// Small, stable touch ids for the platform's finger ids: a finger keeps its id from down to
// up, and a new finger takes the smallest id from 1 up that no finger down holds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace eng::sdl {

class TouchIds {
 public:
  int down(int64_t finger);
  // The finger's id, or none for a finger never seen going down.
  std::optional<int> find(int64_t finger) const;
  void up(int64_t finger) { ids_.erase(finger); }
  void clear() { ids_.clear(); }

 private:
  std::map<int64_t, int> ids_;
};

}  // namespace eng::sdl
