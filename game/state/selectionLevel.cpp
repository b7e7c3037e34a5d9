// The selection's scene start (interstitial, time scale, locks), the panel operations and the
// level buttons.
#include "game/state/selectionLevel.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/lasting_state.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/ads/AndroidAdsBridge.h"

namespace {

constexpr int kSelectionInterstitial = 1001;

// Mode 1 to 6 in turn: the prefix of the unlock keys its mission writes (the prefix and the
// level, as "mission5lock2"), and its locks.
struct ModeLocks {
  const char* keyPrefix;
  // A pointer to member, so one constant table serves any controller; onFirstFrame joins it to its
  // own object with this->*.
  std::vector<eng::ObjectRef> selectionLevel::*locks;
  const char* name;
};

// Row order is the mode number less one, and wonKey and onFirstFrame both rely on it. The prefixes
// must match the stored keys letter for letter: "mode3" is level 3 of mode 2, not mode 3. A
// changed prefix or a moved row would read another mode's wins, or none.
constexpr ModeLocks kModeLocks[] = {{"levelComplete", &selectionLevel::mode1locks, "mode1locks"},
                                    {"mode", &selectionLevel::mode2locks, "mode2locks"},
                                    {"mission3lock", &selectionLevel::mode3locks, "mode3locks"},
                                    {"mission4lock", &selectionLevel::mode4locks, "mode4locks"},
                                    {"mission5lock", &selectionLevel::mode5locks, "mode5locks"},
                                    {"mission6lock", &selectionLevel::mode6locks, "mode6locks"}};

}  // namespace

// The mode indexes the table directly, so it must be 1 to 6. Mode 5, level 2 takes row 4 and gives
// "mission5lock2".
std::string selectionLevel::wonKey(int mode, int level) {
  return kModeLocks[mode - 1].keyPrefix + std::to_string(level);
}

// The ad request and the time scale come before the locks, so they happen even when a missing lock
// ends the loop early. The modes after that one then keep their locks.
void selectionLevel::onFirstFrame() {
  AndroidAdsBridge::requestInterstitial(rt(), kSelectionInterstitial);
  rt().time().setTimeScale(1);
  for (const ModeLocks& m : kModeLocks)
    if (!openLocks(m.keyPrefix, this->*m.locks, m.name)) return;
}

// Only a key of exactly 1 opens: the missions write 1, and anything else is not their doing.
bool selectionLevel::openLocks(const char* keyPrefix, const std::vector<eng::ObjectRef>& locks,
                               const char* listName) {
  for (int level = 1; level <= kLevelsPerMode; ++level) {
    // Levels not won are passed over before their lock is looked up, so a gap in the list matters
    // only once that level is won.
    if (rt().store().getInt(keyPrefix + std::to_string(level)) != 1) continue;
    eng::SceneObject* lock = entryOf(locks, level - 1, listName);
    if (!lock) return false;
    lock->setActive(false);
  }
  return true;
}

// Changes this one panel and leaves the others as they are, so showing a mode does not hide the
// one shown before.
void selectionLevel::setMode(size_t entry, bool shown) {
  if (eng::SceneObject* panel = entryOf(modes, entry, "modes")) panel->setActive(shown);
}

void selectionLevel::back() {
  rt().requestLoad("MainMenu");
}

namespace {
// Out of reach by name for other source files, which get at the value through currentlvl().
struct ChosenLevel {
  int currentlvl = 0;
};
}  // namespace

// Returns a reference into the lasting state, so a caller can write the choice as well as read it;
// select does so.
int& selectionLevel::currentlvl(eng::Services& rt) {
  return rt.lasting().get<ChosenLevel>().currentlvl;
}

// The level is stored before the load is requested, so it is in place when the map scene starts.
// It is kept as given: the range 1 to 5 rests on the numbers the scene's buttons pass.
void selectionLevel::select(int levels, const char* mapScene) {
  currentlvl(rt()) = levels;
  rt().log().write(eng::formatNumber(levels));
  rt().requestLoad(mapScene);
}

eng::SceneObject* selectionLevel::entryOf(const std::vector<eng::ObjectRef>& list, size_t entry,
                                          const char* listName) const {
  // The size is tested before indexing, so a short list and an empty reference both end as null
  // with the same message, such as "selectionLevel.modes[6] is missing".
  eng::SceneObject* o = entry < list.size() ? list[entry].get() : nullptr;
  if (!o)
    reportError(std::string("selectionLevel.") + listName + "[" + std::to_string(entry) +
                "] is missing");
  return o;
}

void selectionLevel::describe(eng::Describe<selectionLevel>& d) {
  d.field("mode1locks", &selectionLevel::mode1locks)
      .field("mode2locks", &selectionLevel::mode2locks)
      .field("mode3locks", &selectionLevel::mode3locks)
      .field("mode4locks", &selectionLevel::mode4locks)
      .field("mode5locks", &selectionLevel::mode5locks)
      .field("mode6locks", &selectionLevel::mode6locks)
      .field("modes", &selectionLevel::modes)
      .op("mode1", &selectionLevel::mode1)
      .op("mode2", &selectionLevel::mode2)
      .op("mode3", &selectionLevel::mode3)
      .op("mode4", &selectionLevel::mode4)
      .op("mode5", &selectionLevel::mode5)
      .op("mode6", &selectionLevel::mode6)
      .op("backmode", &selectionLevel::backmode)
      .op("backmode1", &selectionLevel::backmode1)
      .op("backmode2", &selectionLevel::backmode2)
      .op("backmode3", &selectionLevel::backmode3)
      .op("backmode4", &selectionLevel::backmode4)
      .op("backmode5", &selectionLevel::backmode5)
      .op("back", &selectionLevel::back)
      .op("levelpannel", &selectionLevel::levelpannel)
      .op("levelpannel2", &selectionLevel::levelpannel2)
      .op("levelpannel3", &selectionLevel::levelpannel3)
      .op("levelpannel4", &selectionLevel::levelpannel4)
      .op("levelpannel5", &selectionLevel::levelpannel5)
      .op("levelpannel6", &selectionLevel::levelpannel6);
}
