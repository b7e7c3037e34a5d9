// The main menu's controller: keeps the screen awake, shows the first-run image once per
// installation, and answers the back key (Escape) with the quit panel, emitting the ad
// marker on every second press (the count lives in the store, so it carries across launches).
// `reward` asks the host, through the scene's ad bridge, for rewarded video 1.
//
// Scene keys: "main", "quitmenu", "img", "skipButton" (objects), "slider" (a UiSlider), "a".
// Operations: playy, click, reward, skipbtn, skip, no, yes, rateus, moregame, sliderValues.
#pragma once

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

class mainmenu : public eng::Component {
 public:
  eng::ObjectRef main;
  eng::ObjectRef quitmenu;
  eng::ObjectRef img;
  eng::ObjectRef skipButton;
  eng::Ref<eng::UiSlider> slider;
  float a = 0;

  void onFirstFrame() override;
  void onFrame() override;

  void playy();
  void click();
  void reward();
  void skipbtn();
  void skip();
  void no();
  void yes() {}
  void rateus() {}
  void moregame() {}
  void sliderValues();

  static void describe(eng::Describe<mainmenu>& d);

 private:
  void backPressed();
};
