/*
 * Steers the map from the stored note count and the named zombies still left. Each frame reads
 * that state afresh and shows whatever it calls for, keeping no progress in the object itself. The
 * panel operations change only the time scale and pausepanel, while home, nextt and restart share
 * exit_, so the first of them decides the next scene.
 */
#include "game/missions/mission7.h"

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"

// Returns false only when the reference is missing, which callers use to stop before acting
// further.
bool mission7::show(const eng::ObjectRef& ref, const char* field, bool shown) {
  if (!present(ref, field)) return false;
  ref->setActive(shown);
  return true;
}

void mission7::onFirstFrame() {
  for (const char* key : {"zombie3", "paper", "hide", "hide2", "points"})
    rt().store().setInt(key, 0);
}

void mission7::onFrame() {
  // Read once, so every step of this frame judges the same count. With a count of 2, only the
  // wave2 line acts among the note steps.
  int notes = rt().store().getInt("paper");
  if (notes == 1 && !show(wave1, "wave1")) return;
  if (notes == 2 && !show(wave2, "wave2")) return;
  if (notes == 3 && !show(wave3, "wave3")) return;
  if (goal().left() == 0 && !show(paper4, "paper4")) return;
  if (notes == 4) show(winpanel, "winpanel");
}

void mission7::onGui() {
  drawOnReferenceLayout(rt(), stringToEditA, lbladd, {screenWidth, screenHeight}, labelAnchor,
                        "Points :" + eng::formatNumber(rt().store().getInt("points")));
}

void mission7::paused() {
  // The panel comes first: with no panel to resume from, time is left running.
  if (!show(pausepanel, "pausepanel")) return;
  rt().time().setTimeScale(0);
}

void mission7::OnFocusLost() {
  // A map already won keeps its win panel clear of the pause panel when the window loses focus.
  bool won = winpanel && winpanel->activeSelf();
  if (rt().time().timeScale() > 0 && !won) paused();
}

void mission7::resumed() {
  // Time restarts before the panel is touched, so a missing panel cannot keep the map frozen.
  rt().time().setTimeScale(1);
  show(pausepanel, "pausepanel", false);
}

void mission7::home() {
  if (!exit_.leave()) return;
  // Banked after the exit check, so a second press cannot add the same points again, and before
  // the load is requested.
  rt().store().apply(pointsToTotal(rt().store()));
  rt().requestLoad("MainMenu");
}

void mission7::nextt() {
  if (!exit_.leave()) return;
  rt().requestLoad("Level8");
}

void mission7::restart() {
  if (!exit_.leave()) return;
  rt().requestLoad("Level7");
}

void mission7::describe(eng::Describe<mission7>& d) {
  d.field("zom11", &mission7::zom11)
      .field("zom12", &mission7::zom12)
      .field("zom13", &mission7::zom13)
      .field("zom14", &mission7::zom14)
      .field("zom15", &mission7::zom15)
      .field("zom16", &mission7::zom16)
      .field("zom17", &mission7::zom17)
      .field("wave1", &mission7::wave1)
      .field("wave2", &mission7::wave2)
      .field("wave3", &mission7::wave3)
      .field("paper4", &mission7::paper4)
      .field("winpanel", &mission7::winpanel)
      .field("pausepanel", &mission7::pausepanel)
      .field("stringToEditA", &mission7::stringToEditA)
      .field("lbladd", &mission7::lbladd)
      .field("screenWidth", &mission7::screenWidth)
      .field("screenHeight", &mission7::screenHeight)
      .field("labelAnchor", &mission7::labelAnchor)
      .op("paused", &mission7::paused)
      .op("OnFocusLost", &mission7::OnFocusLost)
      .op("resumed", &mission7::resumed)
      .op("home", &mission7::home)
      .op("nextt", &mission7::nextt)
      .op("restart", &mission7::restart);
}
