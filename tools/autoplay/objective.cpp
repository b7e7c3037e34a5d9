/*
 * Tracks the map's goal by comparing the notes in the scene from one frame to the next. The
 * constructor takes the win panel and the number of notes from the controller it finds. After that
 * observe() keeps a tally by kind, which notesTaken() sums and notesToTake() orders by, so both
 * rely on observe() being called each frame.
 */
#include "tools/autoplay/objective.h"

#include <algorithm>

#include "game/missions/ModeMission.h"
#include "game/missions/mission7.h"
#include "game/world/paper.h"
#include "kit/player.h"

namespace autoplay {
namespace {

// Notes each controller's win counts, by controller type.
int notesFor(const std::string& controller) {
  if (controller == "mission2") return 2;
  if (controller == "mission7") return 4;
  return 1;
}

std::vector<Note*> shownNotes(const eng::Scene& scene) {
  return scene.findComponents<Note>();
}

}  // namespace

Objective::Objective(const eng::Scene& scene) {
  if (auto* mode = scene.findComponent<ModeMission>(true)) {
    winPanel_ = mode->winpanel;
    notesWanted_ = notesFor(mode->type().name);
  } else if (auto* finale = scene.findComponent<mission7>(true)) {
    winPanel_ = finale->winpanel;
    notesWanted_ = notesFor(finale->type().name);
  }
}

bool Objective::lost(const kit::Player& player) {
  return player.dead();
}

int Objective::notesTaken() const {
  int sum = 0;
  for (const auto& [kind, count] : taken_) sum += count;
  return sum;
}

// The first call finds shown_ empty and only records what is up. References are kept instead of
// Note pointers because a note may be destroyed between calls; one that has turned null counts as
// taken.
void Objective::observe(const eng::Scene& scene) {
  std::vector<Note*> now = shownNotes(scene);
  for (const auto& entry : shown_) {
    const eng::ObjectRef& note = entry.first;
    bool still = note && std::any_of(now.begin(), now.end(), [&](Note* n) {
                   return &n->object() == note.get() && !n->object().removalPending();
                 });
    if (!still) ++taken_[entry.second];
  }
  shown_.clear();
  for (Note* n : now) shown_.emplace_back(eng::ObjectRef(&n->object()), n->type().name);
}

std::vector<eng::SceneObject*> Objective::notesToTake(const eng::Scene& scene) const {
  std::vector<Note*> notes = shownNotes(scene);
  // With kind A already taken, notes A, B, A come out as B, A, A.
  std::stable_partition(notes.begin(), notes.end(), [&](Note* n) {
    auto it = taken_.find(n->type().name);
    return it == taken_.end() || it->second == 0;
  });
  std::vector<eng::SceneObject*> objects;
  for (Note* n : notes) objects.push_back(&n->object());
  return objects;
}

}  // namespace autoplay
