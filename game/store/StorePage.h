// One weapon's page of the store, showing the player where the weapon stands: its select button
// comes up once the weapon is owned and reads "SELECTED" while the maps offer it; a purchase the
// points do not cover shakes the price with a buzz (and says nothing), and a selection chimes.
// It reads the progress store and moves only the page's own controls.
//
// Scene keys: "ownershipKey", "slotKey" (the weapon's progress keys), "select" (the page's
// select UiButton), "price" (the price UiText), "shakeTime" (seconds), "shakeDistance"
// (reference pixels), "refusedSound", "selectedSound" (clip names).
// Operations: "refused" (the points did not cover the price), "selected" (the weapon was
// chosen for the maps); the store calls them on the page.
//
// Contracts:
// - Each frame: the select button is shown exactly while the ownership key is 1, and reads
//   "SELECT", or "SELECTED" while the slot key is 1; the price reads kOwned in place of the
//   scene's text while the weapon is owned.
// - The shake runs on unscaled time, so it plays out in a paused scene too, and leaves the
//   price where and as the scene put it.
#pragma once

#include <string>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/scene/component.h"

class StorePage : public eng::Component {
 public:
  std::string ownershipKey;
  std::string slotKey;
  eng::Ref<eng::UiButton> select;
  eng::Ref<eng::UiText> price;
  float shakeTime = 0.45f;
  float shakeDistance = 14;
  std::string refusedSound = "denied";
  std::string selectedSound = "pickup";

  static constexpr eng::Color kRefused{1, 0.25f, 0.2f, 1};
  static constexpr const char* kOwned = "OWNED";

  bool shaking() const { return shakeLeft_ > 0; }

  void refused();
  void selected();
  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;
  static void describe(eng::Describe<StorePage>& d);

 private:
  void showOwnership();
  void placePrice();

  float shakeLeft_ = 0;
  eng::Rect priceRect_;
  eng::Color priceColor_;
  std::string priceText_;
};
