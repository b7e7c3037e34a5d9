// The weapon store panel: browses four weapon pages, buys a weapon with the persistent point
// total, marks a weapon's slot as offered in the maps, and hands out free points. Everything it
// changes is in the progress store ("totalpoints", the ownership keys, "Gun2".."Gun5") or is the
// active flag of a scene object; the component keeps no state of its own.
//
// Scene keys: "storescreened" (the panel), "shotgun", "ak47", "m4", "sniper" (the pages, in
// browsing order), "buyyshotgun", "buyak477", "buym44", "buysniperr" (their buy buttons),
// "totalScore" (a UiText).
// Operations: storedd, next1..next3, back2..back4, mainback1..mainback4, buyshotgun, buyak47,
// buym4, buysniper, selectshotgun, selectak47, selectm4, selectsniper, Freecoins.
//
// Contracts:
// - A purchase never leaves "totalpoints" below zero and never charges for a weapon already
//   owned; free points stop at the largest storable total instead of wrapping round.
// - Freecoins is the one place the game asks the store for an explicit flush.
// - A purchase the total does not cover, and every selection, are told to the page's own
//   components ("refused", "selected"), which show them (StorePage); no message is shown.
// - A missing scene reference stops the operation at that step, with a log line.
#pragma once

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

class storescreen : public eng::Component {
 public:
  eng::ObjectRef storescreened;
  eng::ObjectRef shotgun;
  eng::ObjectRef ak47;
  eng::ObjectRef m4;
  eng::ObjectRef sniper;
  eng::ObjectRef buyyshotgun;
  eng::ObjectRef buyak477;
  eng::ObjectRef buym44;
  eng::ObjectRef buysniperr;
  eng::Ref<eng::UiText> totalScore;

  void onFrame() override;

  void storedd();
  void next1() { browseForward(0, 1); }
  void next2() { browseForward(1, 2); }
  void next3() { browseForward(2, 3); }
  void back2() { browseBack(1, 0); }
  void back3() { browseBack(2, 1); }
  void back4() { browseBack(3, 2); }
  void mainback1() { close(0); }
  void mainback2() { close(1); }
  void mainback3() { close(2); }
  void mainback4() { close(3); }
  void buyshotgun() { buy(0); }
  void buyak47() { buy(1); }
  void buym4() { buy(2); }
  void buysniper() { buy(3); }
  void selectshotgun() { select(0); }
  void selectak47() { select(1); }
  void selectm4() { select(2); }
  void selectsniper() { select(3); }
  void Freecoins();

  static void describe(eng::Describe<storescreen>& d);

 private:
  struct Weapon;
  static const Weapon kWeapons[4];

  // Each returns false when it met a missing reference, so the caller stops there.
  bool setShown(eng::ObjectRef storescreen::*field, const char* name, bool shown);
  bool showPage(int page, bool shown);
  bool hideBuyButtonIfOwned(int page);

  void browseForward(int from, int to);
  void browseBack(int from, int to);
  void close(int page);
  void buy(int page);
  void select(int page);
  void tellPage(int page, const char* what);
};
