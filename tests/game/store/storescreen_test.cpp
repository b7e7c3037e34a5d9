// The weapon store panel in the real main menu: the total on show, browsing, buying, selecting
// and free points.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/store/StorePage.h"
#include "game/weapons/weapon_table.h"
#include "tests/support/test_folder.h"
#include "tests/support/test_runtime.h"

using testing_support::TestRuntime;

namespace {

// Presses the buttons of the weapon store panel in the "MainMenu" scene and checks the stored
// progress, captions, sounds and drawn items. The list of weapons comes from the weapon table, so
// the page count, the last page and the per-weapon tests follow that table. A page's number is its
// position in the list: the store opens on the highest, Back goes one down and Next one up. Tests
// write the starting progress, call start() and then tap. The tests on disk build their own
// runtimes on a real store file, to check flushing and sharing.
struct Weapon {
  std::string page;  // under Canvas/Store
  std::string key;
  int price;
  std::string slot;
};

// What the store sells, from the weapon table, in browsing order.
const std::vector<Weapon> kWeapons = [] {
  std::vector<Weapon> weapons;
  for (size_t slot : game::storeSlots()) {
    // The row's store part is optional and is read here without a check, so each slot that
    // storeSlots() returns must have one.
    const game::WeaponRow& row = game::weaponTable()[slot];
    weapons.push_back({row.name, row.store->ownershipKey, row.store->price, game::slotKey(slot)});
  }
  return weapons;
}();
// Has to stay below the weapon list, because globals in one file are initialized in the order they
// are written.
const int kPages = static_cast<int>(kWeapons.size());
const int kLast = kPages - 1;

// GoogleTest finds this by its name and uses it to show a weapon in messages by its page.
void PrintTo(const Weapon& w, std::ostream* os) {
  *os << w.page;
}

// Without a part it gives the page itself, "Canvas/Store/Sniper"; with "Buy" it gives
// "Canvas/Store/Sniper/Buy".
std::string under(const Weapon& w, const char* part = nullptr) {
  std::string path = "Canvas/Store/" + w.page;
  return part ? path + "/" + part : path;
}

class Store : public ::testing::Test {
 protected:
  void start() {
    t.rt().loadNow("MainMenu");
    t.frames(1);
  }
  // Works on a button that is hidden or in a closed panel too, which the purchase tests use when
  // they buy without opening the store.
  void tap(const std::string& path) { t.rt().scene().find(path)->get<eng::UiButton>()->tap(); }
  // Needs every parent to be active as well, while selfShown reads the object's own flag. In a
  // closed store a Buy button can be selfShown without being shown.
  bool shown(const std::string& path) { return t.rt().scene().find(path)->activeInHierarchy(); }
  bool selfShown(const std::string& path) { return t.rt().scene().find(path)->activeSelf(); }
  std::string totalShown() {
    return t.rt().scene().find("Canvas/Store/Points")->get<eng::UiText>()->text;
  }
  // A total that was never written reads as 0 here, just like a stored 0.
  int total() { return t.store->getInt("totalpoints"); }
  // The page on show; -1 when none or more than one is.
  int pageShown() {
    int page = -1;
    for (int i = 0; i < kPages; ++i)
      if (selfShown(under(kWeapons[i]))) page = page < 0 ? i : -2;
    return page < 0 ? -1 : page;
  }
  // Finds the page by ownership key and has no other end to its loop, so the weapon must come from
  // the list.
  static int pageOf(const Weapon& w) {
    int page = 0;
    while (kWeapons[page].key != w.key) ++page;
    return page;
  }
  // Opens the store and browses back from the last page to page `index`.
  void openOn(int index) {
    tap("Canvas/Main/Store");
    // Each press is on the page then on show. With four pages, going to page 1 presses Back on
    // pages 3 and 2; for the last page nothing is pressed.
    for (int back = kLast; back > index; --back) tap(under(kWeapons[back], "Back"));
    t.frames(1);
  }
  bool played(const std::string& clip) {
    const std::vector<std::string>& events = t.audio.events();
    return std::find(events.begin(), events.end(), "play " + clip) != events.end();
  }
  // Returns the texts of the latest drawing in order, so two results can be compared to see
  // whether a word was added.
  std::vector<std::string> labelsDrawn() {
    std::vector<std::string> texts;
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      if (item.kind == eng::DrawItem::Kind::Label) texts.push_back(item.text);
    return texts;
  }
  void ownAll() {
    for (const Weapon& w : kWeapons) t.store->setInt(w.key, 1);
  }

  TestRuntime t;
};

TEST_F(Store, TheStoreButtonOpensThePanelOnTheLastPageInPlaceOfTheMainPanel) {
  start();
  EXPECT_FALSE(shown("Canvas/Store"));
  tap("Canvas/Main/Store");
  EXPECT_TRUE(shown("Canvas/Store"));
  EXPECT_FALSE(shown("Canvas/Main"));
  EXPECT_EQ(pageShown(), kLast);
  for (const Weapon& w : kWeapons) EXPECT_TRUE(selfShown(under(w, "Buy"))) << w.page;
}

class StoreBrowsing : public Store, public ::testing::WithParamInterface<bool> {};

TEST_P(StoreBrowsing, GoingThroughThePagesShowsOnePageAtATime) {
  bool owned = GetParam();
  if (owned) ownAll();
  start();
  tap("Canvas/Main/Store");
  // With four pages the expected walk is 2, 1, 0 and then 1, 2, 3.
  std::vector<int> pages;
  std::vector<int> expected;
  for (int i = kLast; i > 0; --i) {
    tap(under(kWeapons[i], "Back"));
    pages.push_back(pageShown());
    expected.push_back(i - 1);
  }
  for (int i = 0; i < kLast; ++i) {
    tap(under(kWeapons[i], "Next"));
    pages.push_back(pageShown());
    expected.push_back(i + 1);
  }
  EXPECT_EQ(pages, expected);
  // By now every page has been on show, so each Buy button must agree with what is owned.
  for (const Weapon& w : kWeapons)
    EXPECT_EQ(selfShown(under(w, "Buy")), !owned) << w.page << " owned " << owned;
}

INSTANTIATE_TEST_SUITE_P(OwningNoneOrAll, StoreBrowsing, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "OwningAll" : "OwningNone");
});

TEST_F(Store, EachPagesCloseButtonHidesItsPageAndThePanelAndBringsBackTheMainPanel) {
  start();
  for (int i = 0; i < kPages; ++i) {
    // Opens the same panel again in each round, so this also shows that the store returns to the
    // last page after being closed on another.
    tap("Canvas/Main/Store");
    for (int back = kLast; back > i; --back) tap(under(kWeapons[back], "Back"));
    ASSERT_EQ(pageShown(), i);
    tap(under(kWeapons[i], "Close"));
    EXPECT_EQ(pageShown(), -1) << kWeapons[i].page;
    EXPECT_FALSE(shown("Canvas/Store"));
    EXPECT_TRUE(shown("Canvas/Main"));
  }
}

class StorePurchase : public Store, public ::testing::WithParamInterface<Weapon> {};

TEST_P(StorePurchase, OnePointShortOfThePriceBuysNothing) {
  const Weapon& w = GetParam();
  // One point under the price, the largest total that must still be refused.
  t.store->setInt("totalpoints", w.price - 1);
  start();
  tap(under(w, "Buy"));
  EXPECT_EQ(total(), w.price - 1);
  EXPECT_EQ(t.store->getInt(w.key), 0);
  EXPECT_TRUE(selfShown(under(w, "Buy")));
}

TEST_P(StorePurchase, ThePriceExactlyBuysTheWeaponDownToZeroPoints) {
  const Weapon& w = GetParam();
  t.store->setInt("totalpoints", w.price);
  start();
  tap(under(w, "Buy"));
  EXPECT_EQ(total(), 0);
  EXPECT_EQ(t.store->getInt(w.key), 1);
  EXPECT_FALSE(selfShown(under(w, "Buy")));
  EXPECT_EQ(t.store->getInt(w.slot), 0) << "buying does not select";
}

TEST_P(StorePurchase, AWeaponAlreadyOwnedIsNeverPaidForAgain) {
  const Weapon& w = GetParam();
  t.store->setInt(w.key, 1);
  // Enough for a second purchase, so a wrong charge would go through and leave only one price in
  // the total.
  t.store->setInt("totalpoints", 2 * w.price);
  start();
  tap(under(w, "Buy"));  // the button as the scene loaded it, before any browsing
  EXPECT_EQ(total(), 2 * w.price);
  EXPECT_FALSE(selfShown(under(w, "Buy")));
}

TEST_P(StorePurchase, SelectingMarksTheWeaponsSlotWhetherOwnedOrNot) {
  const Weapon& w = GetParam();
  start();
  tap(under(w, "Select"));
  EXPECT_EQ(t.store->getInt(w.slot), 1);
  EXPECT_EQ(t.store->getInt(w.key), 0);
  // Selecting sets this weapon's slot and must leave the slots of the other store weapons unset.
  for (const Weapon& other : kWeapons) {
    if (other.slot != w.slot) {
      EXPECT_EQ(t.store->getInt(other.slot), 0) << other.slot;
    }
  }
}

TEST_P(StorePurchase, APurchaseShortOfThePriceShakesThePriceWithABuzzAndSaysNothing) {
  const Weapon& w = GetParam();
  int index = pageOf(w);
  t.store->setInt("totalpoints", w.price - 1);
  start();
  openOn(index);
  auto* price = t.rt().scene().find(under(w, "Price"))->get<eng::UiText>();
  // Position and colour are copied, because the live ones change during the shake and must be
  // compared with their old values.
  const eng::Rect rest = price->rect;
  const eng::Color colour = price->color;
  // Taken before the refusal; the same texts afterwards mean that no message was drawn.
  std::vector<std::string> said = labelsDrawn();
  tap(under(w, "Buy"));
  t.frames(4);
  EXPECT_TRUE(played("denied"));
  EXPECT_NE(price->rect.x, rest.x) << "the price shakes";
  EXPECT_EQ(price->color, StorePage::kRefused);
  EXPECT_EQ(labelsDrawn(), said) << "no word more";
  // Long enough for the shake to end, after which the price must be exactly where it was, without
  // any drift.
  t.seconds(0.5f);
  EXPECT_EQ(price->rect, rest) << "and stands still where it was";
  EXPECT_EQ(price->color, colour);
  EXPECT_EQ(total(), w.price - 1);
}

TEST_P(StorePurchase, TheSelectButtonComesWithTheWeaponAndSaysWhenTheMapsOfferIt) {
  const Weapon& w = GetParam();
  int index = pageOf(w);
  t.store->setInt("totalpoints", w.price);
  start();
  openOn(index);
  // The price caption changes from a number, such as "1000 POINTS", to the owned text in the frame
  // after the purchase.
  auto* price = t.rt().scene().find(under(w, "Price"))->get<eng::UiText>();
  EXPECT_EQ(price->text, std::to_string(w.price) + " POINTS");
  EXPECT_FALSE(selfShown(under(w, "Select"))) << "nothing to select before it is bought";
  tap(under(w, "Buy"));
  t.frames(1);
  EXPECT_EQ(price->text, StorePage::kOwned) << "an owned weapon shows no price";
  auto* select = t.rt().scene().find(under(w, "Select"))->get<eng::UiButton>();
  ASSERT_TRUE(selfShown(under(w, "Select")));
  EXPECT_EQ(select->text, "SELECT");
  // Buying has not played this sound, so hearing it later is due to the Select button.
  EXPECT_FALSE(played("pickup"));
  tap(under(w, "Select"));
  t.frames(1);
  EXPECT_EQ(select->text, "SELECTED");
  EXPECT_TRUE(played("pickup"));
}

INSTANTIATE_TEST_SUITE_P(EachWeapon, StorePurchase, ::testing::ValuesIn(kWeapons),
                         [](const auto& info) { return info.param.page; });

TEST_F(Store, OpeningTheStoreHidesTheBuyButtonsOfTheOwnedFirstAndLastPages) {
  const Weapon &first = kWeapons.front(), &last = kWeapons.back();
  for (const Weapon& w : kWeapons) t.store->setInt(w.key, 1);
  t.store->setInt("totalpoints", 5000);
  start();
  tap("Canvas/Main/Store");
  EXPECT_FALSE(selfShown(under(first, "Buy")));
  EXPECT_FALSE(selfShown(under(last, "Buy")));
  // Opening refreshes only the first and last pages. The pages between still show Buy although
  // they are owned, until browsing reaches them.
  for (int between = 1; between < kLast; ++between)
    EXPECT_TRUE(selfShown(under(kWeapons[between], "Buy")))
        << kWeapons[between].page << " is brought up to date when browsed to";
  // The button is hidden but tap still presses it, and the total must not change.
  tap(under(last, "Buy"));
  EXPECT_EQ(total(), 5000);
}

TEST_F(Store, ANeverWrittenTotalShowsTheLastMissionsPointsAndAStoredOneItself) {
  t.store->setInt("points", 120);
  start();
  EXPECT_EQ(totalShown(), ": 120");
  // A stored 0 counts as written, so it replaces the 120 of the last mission; what matters is
  // whether the key exists, not its value.
  t.store->setInt("totalpoints", 0);
  t.frames(1);
  EXPECT_EQ(totalShown(), ": 0");
  t.store->setInt("totalpoints", 7);
  t.frames(1);
  EXPECT_EQ(totalShown(), ": 7");
}

TEST_F(Store, FreePointsAddFiftyShownBareForOneFrameThenWithThePrefix) {
  t.store->setInt("points", 120);
  start();
  tap("Canvas/Main/Store");
  tap("Canvas/Store/FreeCoins");
  EXPECT_EQ(total(), 50);
  EXPECT_EQ(totalShown(), "50");
  t.frames(1);
  EXPECT_EQ(totalShown(), ": 50");
  tap("Canvas/Store/FreeCoins");
  EXPECT_EQ(total(), 100);
}

TEST_F(Store, TheFreePointsButtonTappedInAFrameShowsTheBareNumberInThatFramesDrawing) {
  t.store->setInt("FirstTime", 1);  // no first-run picture over the store for the finger
  start();
  eng::UiButton* button = t.rt().scene().find("Canvas/Store/FreeCoins")->get<eng::UiButton>();
  tap("Canvas/Main/Store");
  t.frames(1);
  eng::Rect r = button->screenRect();
  // Touches count y from the bottom and rectangles from the top. On a screen 720 high, a button at
  // y 100 with height 40 has its middle at 720 - 120 = 600.
  eng::Vec2 middle{r.x + r.width / 2, t.rt().screen().y - (r.y + r.height / 2)};
  t.rt().input().touch(0, eng::TouchPhase::Began, middle);
  t.frames(1);
  // Press and release get a frame each, and the bare number is looked for in the drawing of the
  // release frame.
  t.rt().input().touch(0, eng::TouchPhase::Ended, middle);
  t.frames(1);
  auto drawn = [&](const std::string& text) {
    for (const eng::DrawItem& item : t.rt().gui().drawList())
      if (item.text == text) return true;
    return false;
  };
  EXPECT_TRUE(drawn("50"));
  t.frames(1);
  EXPECT_TRUE(drawn(": 50"));
}

TEST_F(Store, FreePointsStopAtTheLargestTotalInsteadOfTurningNegative) {
  // Adding 50 to this would pass the largest int by 40, so the total has to stop at the limit.
  t.store->setInt("totalpoints", INT_MAX - 10);
  start();
  tap("Canvas/Store/FreeCoins");
  EXPECT_EQ(total(), INT_MAX);
}

TEST(StoreOnDisk, FreePointsFlushTheStoreSoNothingWaitsInItsLog) {
  const testing_support::TestFolder folder("zombie-store-flush");
  const std::string file = folder.path() + "/progress.db";
  eng::Log storeLog;
  TestRuntime t(testing_support::gameData(), eng::ProgressStore::open(file, storeLog));
  t.rt().loadNow("MainMenu");
  t.frames(1);
  auto logBytes = [&] {
    // With an error code file_size does not throw, so a log file that does not exist counts as 0
    // bytes.
    std::error_code ec;
    auto size = std::filesystem::file_size(file + "-wal", ec);
    return ec ? 0 : size;
  };
  t.rt().scene().find("Canvas/Store/Sniper/Select")->get<eng::UiButton>()->tap();
  // Proves that the log held something before the free points, without which the 0 below would
  // show nothing.
  ASSERT_GT(logBytes(), 0u) << "an ordinary write waits in the log";
  t.rt().scene().find("Canvas/Store/FreeCoins")->get<eng::UiButton>()->tap();
  EXPECT_EQ(logBytes(), 0u);
}

// Two games on one store file, each in the main menu on the 3000 points both read at start.
TEST(StoreOnDisk, TwoGamesOnOneFileEachSpendWhatTheFileHoldsNow) {
  testing_support::TestFolder folder("store");
  const std::string file = folder.path() + "/progress.db";
  eng::Log storeLog;
  eng::ProgressStore::open(file, storeLog)->setInt("totalpoints", 3000);
  TestRuntime a(testing_support::gameData(), eng::ProgressStore::open(file, storeLog));
  TestRuntime b(testing_support::gameData(), eng::ProgressStore::open(file, storeLog));
  auto tap = [](TestRuntime& game, const std::string& path) {
    game.rt().scene().find(path)->get<eng::UiButton>()->tap();
  };
  for (TestRuntime* game : {&a, &b}) {
    game->rt().loadNow("MainMenu");
    game->frames(1);
  }
  // Each step builds on the total in the file: 3000 + 50 + 50 = 3100, less 1000 for the Sniper and
  // 2000 for the M4, leaves 100. Had the second game gone by the 3000 it read at its start, it
  // would end on 1050.
  tap(a, "Canvas/Store/FreeCoins");
  tap(b, "Canvas/Store/FreeCoins");
  tap(a, "Canvas/Store/Sniper/Buy");
  tap(b, "Canvas/Store/M4/Buy");
  EXPECT_EQ(b.store->getInt("totalpoints"), 100);
  // A newly opened store reads the file itself, so the result does not rest on what either game
  // holds in memory.
  const auto reopened = eng::ProgressStore::open(file, storeLog);
  EXPECT_EQ(reopened->getInt("totalpoints"), 100);
  EXPECT_EQ(reopened->getInt("sniper"), 1);
  EXPECT_EQ(reopened->getInt("m4"), 1);
}

}  // namespace
