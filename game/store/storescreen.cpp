#include "game/store/storescreen.h"

#include "engine/core/format.h"
#include "engine/scene/field_codecs.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/store/point_total.h"

// One row per page, in browsing order: the dearest weapon comes first.
struct storescreen::Weapon {
  const char* ownershipKey;
  int price;
  const char* slotKey;
  eng::ObjectRef storescreen::*page;
  const char* pageName;
  eng::ObjectRef storescreen::*buyButton;
  const char* buyButtonName;
};

const storescreen::Weapon storescreen::kWeapons[4] = {
    {"shotgun", 4000, "Gun2", &storescreen::shotgun, "shotgun", &storescreen::buyyshotgun,
     "buyyshotgun"},
    {"ak47", 3000, "Gun3", &storescreen::ak47, "ak47", &storescreen::buyak477, "buyak477"},
    {"m4", 2000, "Gun4", &storescreen::m4, "m4", &storescreen::buym44, "buym44"},
    {"sniper", 1000, "Gun5", &storescreen::sniper, "sniper", &storescreen::buysniperr,
     "buysniperr"},
};

void storescreen::onFrame() {
  eng::ProgressStore& store = rt().store();
  // A total never written shows the points of the last mission played; a stored one, itself.
  int shownTotal = store.getInt("totalpoints", store.getInt("points"));
  if (present(totalScore, "totalScore")) totalScore->text = ": " + eng::formatNumber(shownTotal);
}

bool storescreen::setShown(eng::ObjectRef storescreen::*field, const char* name, bool shown) {
  const eng::ObjectRef& ref = this->*field;
  if (!present(ref, name)) return false;
  ref->setActive(shown);
  return true;
}

bool storescreen::showPage(int page, bool shown) {
  return setShown(kWeapons[page].page, kWeapons[page].pageName, shown);
}

bool storescreen::hideBuyButtonIfOwned(int page) {
  const Weapon& w = kWeapons[page];
  if (rt().store().getInt(w.ownershipKey) != 1) return true;
  return setShown(w.buyButton, w.buyButtonName, false);
}

void storescreen::storedd() {
  // The store opens on the last page. Its buy button is brought up to date along with the
  // first page's, so a weapon already owned never offers itself for sale again.
  if (!showPage(3, true) || !showPage(2, false) || !showPage(1, false)) return;
  if (!setShown(&storescreen::storescreened, "storescreened", true)) return;
  if (!showPage(0, false) || !hideBuyButtonIfOwned(0)) return;
  hideBuyButtonIfOwned(3);
}

void storescreen::browseForward(int from, int to) {
  if (!showPage(from, false) || !showPage(to, true)) return;
  hideBuyButtonIfOwned(to);
}

void storescreen::browseBack(int from, int to) {
  if (!showPage(to, true) || !hideBuyButtonIfOwned(to)) return;
  showPage(from, false);
}

void storescreen::close(int page) {
  if (!showPage(page, false)) return;
  setShown(&storescreen::storescreened, "storescreened", false);
}

void storescreen::buy(int page) {
  const Weapon& w = kWeapons[page];
  eng::ProgressStore& store = rt().store();
  if (store.getInt("totalpoints") < w.price) {
    tellPage(page, "refused");
    return;
  }
  // A weapon already owned is never paid for twice: its button only goes away.
  bool owned = store.getInt(w.ownershipKey) == 1;
  if (!setShown(w.buyButton, w.buyButtonName, false) || owned) return;
  // The file may know better than this session (another game spent the points, or bought the
  // weapon): a purchase it refuses for want of points is told like any other.
  if (!store.apply(purchase(w.ownershipKey, w.price)) && store.getInt(w.ownershipKey) != 1) {
    tellPage(page, "refused");
  }
}

void storescreen::select(int page) {
  rt().store().setInt(kWeapons[page].slotKey, 1);
  tellPage(page, "selected");
}

void storescreen::tellPage(int page, const char* what) {
  const eng::ObjectRef& ref = this->*kWeapons[page].page;
  if (ref) ref->send(what);
}

void storescreen::Freecoins() {
  eng::ProgressStore& store = rt().store();
  int total = payIntoTotal(store, 50);
  // Shown bare for one frame; the next frame's display puts the prefix back.
  if (!present(totalScore, "totalScore")) return;
  totalScore->text = eng::formatNumber(total);
  store.flush();
}

void storescreen::describe(eng::Describe<storescreen>& d) {
  d.field("storescreened", &storescreen::storescreened)
      .field("shotgun", &storescreen::shotgun)
      .field("ak47", &storescreen::ak47)
      .field("m4", &storescreen::m4)
      .field("sniper", &storescreen::sniper)
      .field("buyyshotgun", &storescreen::buyyshotgun)
      .field("buyak477", &storescreen::buyak477)
      .field("buym44", &storescreen::buym44)
      .field("buysniperr", &storescreen::buysniperr)
      .field("totalScore", &storescreen::totalScore)
      .op("storedd", &storescreen::storedd)
      .op("next1", &storescreen::next1)
      .op("next2", &storescreen::next2)
      .op("next3", &storescreen::next3)
      .op("back2", &storescreen::back2)
      .op("back3", &storescreen::back3)
      .op("back4", &storescreen::back4)
      .op("mainback1", &storescreen::mainback1)
      .op("mainback2", &storescreen::mainback2)
      .op("mainback3", &storescreen::mainback3)
      .op("mainback4", &storescreen::mainback4)
      .op("buyshotgun", &storescreen::buyshotgun)
      .op("buyak47", &storescreen::buyak47)
      .op("buym4", &storescreen::buym4)
      .op("buysniper", &storescreen::buysniper)
      .op("selectshotgun", &storescreen::selectshotgun)
      .op("selectak47", &storescreen::selectak47)
      .op("selectm4", &storescreen::selectm4)
      .op("selectsniper", &storescreen::selectsniper)
      .op("Freecoins", &storescreen::Freecoins);
}
