/*
 * Goes through the modes once, in the first frame, and adds the tick to the captions of won levels
 * and finished modes. A list too short for a mode is passed over silently, while an entry without
 * its caption is reported.
 */
#include "game/state/WonMarks.h"

#include "engine/gui/controls.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/state/selectionLevel.h"

void WonMarks::onFirstFrame() {
  const eng::ProgressStore& store = rt().store();
  // Modes and levels count from 1, list entries from 0: mode 2, level 3 is levels[1][2].
  for (int mode = 1; mode <= selectionLevel::kModes; ++mode) {
    auto won = [&](int level) { return store.getInt(selectionLevel::wonKey(mode, level)) == 1; };
    if (size_t(mode) <= levels.size())
      for (size_t i = 0; i < levels[mode - 1].size(); ++i)
        if (won(int(i) + 1)) mark<eng::UiButton>(levels[mode - 1][i]);
    if (size_t(mode) <= modes.size() && won(selectionLevel::kLevelsPerMode))
      mark<eng::UiText>(modes[mode - 1]);
  }
}

template <class Caption>
void WonMarks::mark(const eng::ObjectRef& object) {
  if (Caption* caption = object ? object->get<Caption>() : nullptr)
    caption->text += kMark;
  else
    reportError("WonMarks names an object without its caption");
}

void WonMarks::describe(eng::Describe<WonMarks>& d) {
  d.field("levels", &WonMarks::levels).field("modes", &WonMarks::modes);
}
