// The weapon store panel: browses one page per weapon the store sells (the weapon table's rows
// with a store offer, game/weapons/weapon_table.h, in its order), buys a weapon with the
// persistent point total, marks a weapon's slot as offered in the maps, and hands out free
// points. Everything it changes is in the progress store ("totalpoints", the ownership keys,
// the slot keys) or is the active flag of a scene object; the component keeps no state of its
// own.
//
// Its fields and operations are named from the table, page by page (page n counts from 1 in
// browsing order, KEY is the weapon's ownership key):
//   Scene keys: "storescreened" (the panel), KEY (the page: "shotgun", "ak47", "m4",
//   "sniper"), the page's buy button under the table's name for it ("buyyshotgun",
//   "buyak477", "buym44", "buysniperr"), "totalScore" (a UiText).
//   Operations: storedd; next n (from page n to n + 1), back n (from n to n - 1), mainback n
//   (close from page n); buy KEY, select KEY; Freecoins. With the four weapons the store sells
//   today: next1..next3, back2..back4, mainback1..mainback4, buyshotgun .. selectsniper.
//
// Contracts:
// - The store opens on its last page; opening brings the first and the last page's buy
//   buttons up to date, browsing brings the entered page's.
// - A purchase never leaves "totalpoints" below zero and never charges for a weapon already
//   owned; free points stop at the largest storable total instead of wrapping round.
// - Freecoins is the one place the game asks the store for an explicit flush.
// - A purchase the total does not cover, and every selection, are told to the page's own
//   components ("refused", "selected"), which show them (StorePage); no message is shown.
// - A missing scene reference stops the operation at that step, with a log line.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

class storescreen : public eng::Component {
 public:
  eng::ObjectRef storescreened;
  eng::Ref<eng::UiText> totalScore;

  storescreen();

  void onFrame() override;

  void storedd();
  void Freecoins();

  static void describe(eng::Describe<storescreen>& d);

 private:
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Each returns false when it met a missing reference, so the caller stops there.
  bool setShown(const eng::ObjectRef& ref, const std::string& name, bool shown);
  bool showPage(int page, bool shown);
  bool hideBuyButtonIfOwned(int page);

  void browseForward(int from, int to);
  void browseBack(int from, int to);
  void close(int page);
  void buy(int page);
  void select(int page);
  void tellPage(int page, const char* what);

  // Page n (from 0, in browsing order) and its buy button: the fields named from the table.
  std::vector<eng::ObjectRef> pages_;
  std::vector<eng::ObjectRef> buyButtons_;
};
