#include "game/store/storescreen.h"

#include "engine/core/format.h"
#include "engine/scene/field_codecs.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/store/point_total.h"
#include "game/weapons/weapon_table.h"

namespace {

const game::StoreOffer& offerOf(int page) {
  return *game::weaponTable()[game::storeSlots()[page]].store;
}

}  // namespace

storescreen::storescreen()
    : pages_(game::storeSlots().size()), buyButtons_(game::storeSlots().size()) {}

void storescreen::onFrame() {
  eng::ProgressStore& store = rt().store();
  // A total never written shows the points of the last mission played; a stored one, itself.
  int shownTotal = store.getInt("totalpoints", store.getInt("points"));
  // Rewritten every frame, so a purchase or a payment made elsewhere shows up without touching the
  // text itself.
  if (present(totalScore, "totalScore")) totalScore->text = ": " + eng::formatNumber(shownTotal);
}

bool storescreen::setShown(const eng::ObjectRef& ref, const std::string& name, bool shown) {
  if (!present(ref, name.c_str())) return false;
  ref->setActive(shown);
  return true;
}

bool storescreen::showPage(int page, bool shown) {
  return setShown(pages_[page], offerOf(page).ownershipKey, shown);
}

bool storescreen::hideBuyButtonIfOwned(int page) {
  const game::StoreOffer& offer = offerOf(page);
  if (rt().store().getInt(offer.ownershipKey) != 1) return true;
  return setShown(buyButtons_[page], offer.buyButton, false);
}

void storescreen::storedd() {
  if (pages_.empty()) return;
  // The store opens on the last page. Its buy button is brought up to date along with the
  // first page's, so a weapon already owned never offers itself for sale again.
  int last = pageCount() - 1;
  if (!showPage(last, true)) return;
  for (int page = last - 1; page > 0; --page)
    if (!showPage(page, false)) return;
  if (!setShown(storescreened, "storescreened", true)) return;
  if (last > 0 && !showPage(0, false)) return;
  if (!hideBuyButtonIfOwned(0)) return;
  hideBuyButtonIfOwned(last);
}

void storescreen::browseForward(int from, int to) {
  // Hides the old page first, where browseBack shows the new one first; with the target missing,
  // going back leaves the current page up.
  if (!showPage(from, false) || !showPage(to, true)) return;
  hideBuyButtonIfOwned(to);
}

void storescreen::browseBack(int from, int to) {
  if (!showPage(to, true) || !hideBuyButtonIfOwned(to)) return;
  showPage(from, false);
}

void storescreen::close(int page) {
  if (!showPage(page, false)) return;
  setShown(storescreened, "storescreened", false);
}

void storescreen::buy(int page) {
  const game::StoreOffer& offer = offerOf(page);
  eng::ProgressStore& store = rt().store();
  if (store.getInt("totalpoints") < offer.price) {
    tellPage(page, "refused");
    return;
  }
  // A weapon already owned is never paid for twice: its button only goes away.
  bool owned = store.getInt(offer.ownershipKey) == 1;
  if (!setShown(buyButtons_[page], offer.buyButton, false) || owned) return;
  // The file may know better than this session (another game spent the points, or bought the
  // weapon): a purchase it refuses for want of points is told like any other.
  if (!store.apply(purchase(offer.ownershipKey, offer.price)) &&
      store.getInt(offer.ownershipKey) != 1) {
    tellPage(page, "refused");
  }
}

void storescreen::select(int page) {
  rt().store().setInt(game::slotKey(game::storeSlots()[page]), 1);
  tellPage(page, "selected");
}

void storescreen::tellPage(int page, const char* what) {
  if (pages_[page]) pages_[page]->send(what);
}

void storescreen::Freecoins() {
  eng::ProgressStore& store = rt().store();
  // Paid in before the text is looked up, so a missing text does not cost the player the 50
  // points.
  int total = payIntoTotal(store, 50);
  // Shown bare for one frame; the next frame's display puts the prefix back.
  if (!present(totalScore, "totalScore")) return;
  totalScore->text = eng::formatNumber(total);
  store.flush();
}

void storescreen::describe(eng::Describe<storescreen>& d) {
  const int pages = static_cast<int>(game::storeSlots().size());
  d.field("storescreened", &storescreen::storescreened);
  for (int n = 0; n < pages; ++n)
    d.fieldAt(
        offerOf(n).ownershipKey, [n](auto& s) -> auto& { return s.pages_[n]; });
  for (int n = 0; n < pages; ++n)
    d.fieldAt(
        offerOf(n).buyButton, [n](auto& s) -> auto& { return s.buyButtons_[n]; });
  d.field("totalScore", &storescreen::totalScore).op("storedd", &storescreen::storedd);
  // Page numbers in operation names count from 1.
  for (int n = 0; n < pages; ++n) {
    std::string number = std::to_string(n + 1), key = offerOf(n).ownershipKey;
    if (n + 1 < pages) d.op("next" + number, [n](storescreen& s) { s.browseForward(n, n + 1); });
    if (n > 0) d.op("back" + number, [n](storescreen& s) { s.browseBack(n, n - 1); });
    d.op("mainback" + number, [n](storescreen& s) { s.close(n); });
    d.op("buy" + key, [n](storescreen& s) { s.buy(n); });
    d.op("select" + key, [n](storescreen& s) { s.select(n); });
  }
  d.op("Freecoins", &storescreen::Freecoins);
}
