// Small, stable touch ids for the platform's finger ids: a finger keeps its id from down to
// up, and a new finger takes the smallest id from 1 up that no finger holds. Fingers that the
// window makes up itself (synthetic_fingers.h) claim their ids here too, so that no two
// fingers down ever share one.
//
// An id let go stays taken until nextFrame(): the frame's input still lists the lifted finger,
// and a new finger under the same id in that frame would read as the old one moving.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace eng::sdl {

class TouchIds {
 public:
  int down(int64_t finger);
  // The finger's id, or none for a finger never seen going down.
  std::optional<int> find(int64_t finger) const;
  void up(int64_t finger);

  // An id for a finger with no platform id; held until released.
  int claim();
  void release(int id);

  // Ids let go before this become free.
  void nextFrame() { leaving_.clear(); }
  // Lets go of every finger at once.
  void releaseAll();

 private:
  int smallestFree() const;

  std::map<int64_t, int> ids_;
  std::set<int> claimed_;
  std::set<int> leaving_;
};

}  // namespace eng::sdl
