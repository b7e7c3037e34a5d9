// What the map asks of the player, read off its mission controller: how many notes to take,
// which to take first, and whether the map is won or lost.
//
// Contracts:
// - The map is won when its controller's win panel is up, lost when the kit's player is dead.
// - Mode 2 wants two notes, the final episode four (the fourth appears once its guards are
//   dead), every other map one; a map without a known controller wants none and is never won.
// - A note that was shown and is no longer (taken by the player or by anything else that
//   walked into it) counts as taken, by its kind. Notes of a kind not yet taken come first:
//   mode 2 brings out a different zombie for each kind, and both must die.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace kit {
class Player;
}

namespace autoplay {

class Objective {
 public:
  // Reads the controller of the loaded scene.
  explicit Objective(const eng::Scene& scene);

  bool known() const { return static_cast<bool>(winPanel_); }
  bool won() const { return winPanel_ && winPanel_->activeInHierarchy(); }
  static bool lost(const kit::Player& player);

  int notesWanted() const { return notesWanted_; }
  int notesTaken() const;

  // Once a frame: notes that went out of sight since the last call count as taken.
  void observe(const eng::Scene& scene);
  // The notes shown now, those of a kind not yet taken first, each group in scene order.
  std::vector<eng::SceneObject*> notesToTake(const eng::Scene& scene) const;

 private:
  eng::ObjectRef winPanel_;
  int notesWanted_ = 0;
  std::vector<std::pair<eng::ObjectRef, std::string>> shown_;  // notes up last frame, by kind
  std::map<std::string, int> taken_;
};

}  // namespace autoplay
