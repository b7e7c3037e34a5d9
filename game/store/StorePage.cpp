/*
 * Keeps a store item's price and select captions in step with the progress store, and shakes the
 * price on a refusal. The first frame saves the price's place, colour and text, and each shake
 * step starts again from that copy, so offsets never add up. Ownership is read anew every frame,
 * so a change in the store shows without a call.
 */
#include "game/store/StorePage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/core/frame_clock.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"

void StorePage::onFirstFrame() {
  if (present(price, "price")) {
    priceRect_ = price->rect;
    priceColor_ = price->color;
    priceText_ = price->text;
  }
  present(select, "select");
  showOwnership();
}

void StorePage::refused() {
  if (!refusedSound.empty()) rt().audio().play(refusedSound);
  shakeLeft_ = shakeTime;
}

void StorePage::selected() {
  if (!selectedSound.empty()) rt().audio().play(selectedSound);
  showOwnership();
}

void StorePage::onFrame() {
  showOwnership();
  if (!shaking()) return;
  // Unscaled time lets the shake run on while the game is paused with a time scale of 0.
  shakeLeft_ = std::max(0.0f, shakeLeft_ - rt().time().unscaledDeltaTime());
  placePrice();
}

// Ends a shake cut short by hiding, so the price does not come back displaced and coloured.
void StorePage::onDisable() {
  shakeLeft_ = 0;
  placePrice();
}

void StorePage::showOwnership() {
  eng::ProgressStore& store = rt().store();
  bool owned = store.getInt(ownershipKey) == 1;
  if (price) price->text = owned ? kOwned : priceText_;
  if (!select) return;
  if (select->object().activeSelf() != owned) select->object().setActive(owned);
  select->text = store.getInt(slotKey) == 1 ? "SELECTED" : "SELECT";
}

// Side to side, dying away, in the refused colour until it stands still again.
void StorePage::placePrice() {
  if (!price) return;
  price->rect = priceRect_;
  price->color = priceColor_;
  // The resting look is already restored here, so the last step leaves the price at rest; the
  // second test also keeps the division below from a zero shakeTime.
  if (!shaking() || shakeTime <= 0) return;
  float done = 1 - shakeLeft_ / shakeTime;
  // Three full swings, since 6 pi is three turns. At done = 1/12 the sine is 1 and the offset
  // 11/12 of shakeDistance.
  float swing = std::sin(done * 6 * std::numbers::pi_v<float>) * (1 - done);
  price->rect.x += shakeDistance * swing;
  price->color = kRefused;
}

void StorePage::describe(eng::Describe<StorePage>& d) {
  d.field("ownershipKey", &StorePage::ownershipKey)
      .field("slotKey", &StorePage::slotKey)
      .field("select", &StorePage::select)
      .field("price", &StorePage::price)
      .field("shakeTime", &StorePage::shakeTime)
      .field("shakeDistance", &StorePage::shakeDistance)
      .field("refusedSound", &StorePage::refusedSound)
      .field("selectedSound", &StorePage::selectedSound)
      .op("refused", &StorePage::refused)
      .op("selected", &StorePage::selected);
}
