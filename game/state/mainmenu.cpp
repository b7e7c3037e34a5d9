/*
 * Runs the menu by switching scene objects on and off. The first frame resets the menu and, on a
 * first run, shows img and schedules skipbtn, which reveals the button for skip. After that,
 * Escape swaps main for quitmenu, and no swaps them back.
 */
#include "game/state/mainmenu.h"

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/sched/scheduler.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/ads/AndroidAdsBridge.h"

void mainmenu::onFirstFrame() {
  // Overrides whatever value the scene gave a.
  a = 0;
  if (present(skipButton, "skipButton")) skipButton->setActive(false);
  rt().time().setTimeScale(1);
  rt().keepAwake(true);
  if (rt().store().getInt("FirstTime") != 0) return;
  rt().log().write("sdfdkkkkkkkk");
  // Stored before img is checked, so a scene without img still uses up the first run.
  rt().store().setInt("FirstTime", 1);
  if (!present(img, "img")) return;
  img->setActive(true);
  // The name matches the operation registered in describe.
  rt().scheduler().invoke(*this, "skipbtn", 10.0f);
}

void mainmenu::onFrame() {
  if (rt().input().keyDown("Escape")) backPressed();
}

void mainmenu::backPressed() {
  eng::ProgressStore& store = rt().store();
  // Counted before the panels are checked, and also while quitmenu is already up. From 0 the first
  // press stores 1 and skips the marker; the second makes 2, writes it and resets the count to 0.
  store.setInt("QuitAds", store.getInt("QuitAds") + 1);
  if (store.getInt("QuitAds") != 1) {
    rt().log().write("HEYZAP");
    store.setInt("QuitAds", 0);
  }
  if (!present(quitmenu, "quitmenu")) return;
  quitmenu->setActive(true);
  if (!present(main, "main")) return;
  main->setActive(false);
}

void mainmenu::playy() {
  rt().requestLoad("mymainmenu");
}

void mainmenu::click() {
  rt().requestLoad(9);
}

// The menu scene carries the bridge; without one the request stops here, logged.
void mainmenu::reward() {
  // Set before the bridge is looked for, so the id stays 1 even when the request stops below.
  AndroidAdsBridge::ShiPin_Id(rt()) = 1;
  eng::Ref<AndroidAdsBridge>& bridge = AndroidAdsBridge::m_AndroidAdsBridge(rt());
  if (!present(bridge, "m_AndroidAdsBridge")) return;
  bridge->ShiPinShow();
}

void mainmenu::skipbtn() {
  if (present(skipButton, "skipButton")) skipButton->setActive(true);
}

// Without img this returns early and leaves skipButton as it was.
void mainmenu::skip() {
  if (!present(img, "img")) return;
  img->setActive(false);
  if (!present(skipButton, "skipButton")) return;
  skipButton->setActive(false);
}

// Shows main before hiding quitmenu, so if main is absent the quit panel stays up.
void mainmenu::no() {
  if (!present(main, "main")) return;
  main->setActive(true);
  if (!present(quitmenu, "quitmenu")) return;
  quitmenu->setActive(false);
}

void mainmenu::sliderValues() {
  if (!present(slider, "slider")) return;
  a = slider->value;
  rt().log().write("valuess" + eng::formatNumber(a));
}

void mainmenu::describe(eng::Describe<mainmenu>& d) {
  d.field("main", &mainmenu::main)
      .field("quitmenu", &mainmenu::quitmenu)
      .field("img", &mainmenu::img)
      .field("skipButton", &mainmenu::skipButton)
      .field("slider", &mainmenu::slider)
      .field("a", &mainmenu::a)
      .op("playy", &mainmenu::playy)
      .op("click", &mainmenu::click)
      .op("reward", &mainmenu::reward)
      .op("skipbtn", &mainmenu::skipbtn)
      .op("skip", &mainmenu::skip)
      .op("no", &mainmenu::no)
      .op("yes", &mainmenu::yes)
      .op("rateus", &mainmenu::rateus)
      .op("moregame", &mainmenu::moregame)
      .op("sliderValues", &mainmenu::sliderValues);
}
