// The things a map leaves for the player: notes counted on contact with their signal keys,
// health packs used through the kit's use action, and the spinning decoration. The small field
// is in tests/game/world/pickups_data.
#include <gtest/gtest.h>

#include "engine/store/progress_store.h"
#include "game/controls/CameraKick.h"
#include "game/world/HealthPickup.h"
#include "game/world/paper.h"
#include "kit/player.h"
#include "tests/kit/kit_fixture.h"
#include "tests/support/test_runtime.h"

namespace {

// Tests run against a freshly loaded field, moving a visitor or the player into trigger volumes,
// or pressing the scripted use control at a pack. Outcomes are read from the store's integer keys,
// the player's hit points, the active state of objects, and the recorded audio and log. Notes are
// driven through visit() and packs mostly through use(). Both helpers end by undoing what they did
// and running frames, so that a second call counts as a new entry or a new press.
class CollectiblesTest : public ::testing::Test {
 protected:
  CollectiblesTest() : k(testing_support::gameData() + "/tests/game/world/pickups_data") {
    // input() fetches this component from the loaded Player, so its type has to be registered
    // before the map is built.
    k.rt().types().add<kit_testing::ScriptedInput>("ScriptedInput");
    k.rt().loadNow("field");
    k.frames(2);
  }

  // The result of find() is dereferenced unchecked, so the path must exist; ask present() about an
  // object that may have been removed.
  eng::SceneObject& at(const std::string& path) { return *k.rt().scene().find(path); }
  bool present(const std::string& path) { return k.rt().scene().find(path) != nullptr; }
  int key(const char* name) { return k.store->getInt(name); }
  kit::Player& player() { return *at("Player").get<kit::Player>(); }
  kit::PlayerInput& input() { return at("Player").get<kit_testing::ScriptedInput>()->input; }

  // The visitor (a zombie's layer) steps into the volume at `foot`, waits and steps back out.
  void visit(eng::Vec3 foot) {
    at("Visitor").setWorldPosition(foot + eng::Vec3(0, 1, 0));
    k.frames(4);
    // Stepping out and letting frames pass is what makes the next visit() a new entry rather than
    // a continued stay.
    at("Visitor").setWorldPosition({0, 1, -10});
    k.frames(4);
  }
  // One press of the use control, aimed at the pack in front of the player.
  void use() {
    input().useHold = true;
    k.frames(3);
    // The release needs frames of its own, because a control that stays held uses a pack only
    // once.
    input().useHold = false;
    k.frames(2);
  }
  // Counts exact matches of the whole event text; each comparison adds 0 or 1.
  int played(const std::string& clip) {
    int n = 0;
    for (const std::string& e : k.audio.events()) n += e == "play " + clip;
    return n;
  }

  testing_support::TestRuntime k;
};

// One kind of note: its object's path, the key it must set to 1 and the other kind's key, which
// must stay 0. The path also serves as the test's name suffix.
struct NoteKind {
  const char* note;
  const char* raised;
  const char* untouched;
};

class NoteKinds : public CollectiblesTest, public ::testing::WithParamInterface<NoteKind> {};

TEST_P(NoteKinds, ATakenNoteCountsOneHidesItselfAndRaisesOnlyItsOwnSignal) {
  const NoteKind& kind = GetParam();
  // The place is stored first, so that the second visit goes to the same spot after the note is
  // hidden.
  eng::Vec3 foot = at(kind.note).worldPosition();
  visit(foot);
  EXPECT_EQ(key("paper"), 1);
  EXPECT_EQ(key(kind.raised), 1);
  EXPECT_EQ(key(kind.untouched), 0);
  EXPECT_FALSE(at(kind.note).activeSelf());
  visit(foot);
  EXPECT_EQ(key("paper"), 1) << "a hidden note counts no more";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoteKinds,
                         ::testing::Values(NoteKind{"Note", "hide", "hide2"},
                                           NoteKind{"Note2", "hide2", "hide"}),
                         [](const auto& info) { return std::string(info.param.note); });

TEST_F(CollectiblesTest, TwoNotesOfTheFirstKindLeaveTwoNotesAndTheSignalAtOne) {
  visit(at("Note").worldPosition());
  // With the key back at 0, the final 1 can only come from the second note, while the paper count
  // runs on to 2.
  k.store->setInt("hide", 0);  // as the mission controller does when it acts on the signal
  eng::SceneObject& second = *k.rt().scene().instantiate("note", {10, 0, -5}, {1, 0, 0, 0});
  k.frames(1);
  visit(second.worldPosition());
  EXPECT_EQ(key("paper"), 2);
  EXPECT_EQ(key("hide"), 1);
}

TEST_F(CollectiblesTest, ThePlayerTakesANoteJustAsAZombieDoes) {
  at("Player").setWorldPosition(at("Note").worldPosition());
  // The player stays in the volume for all three frames, and that still counts as one note.
  k.frames(3);
  EXPECT_EQ(key("paper"), 1);
  EXPECT_EQ(key("hide"), 1);
}

// The lamp hides its Shade child and stays active itself, so its volume can be entered again: two
// visits give a count of 2.
TEST_F(CollectiblesTest, ANoteThatHidesAnotherObjectCountsEveryNewEntry) {
  eng::Vec3 foot = at("Lamp").worldPosition();
  visit(foot);
  visit(foot);
  EXPECT_EQ(key("paper"), 2);
  EXPECT_FALSE(at("Lamp/Shade").activeSelf());
  EXPECT_TRUE(at("Lamp").activeSelf());
}

TEST_F(CollectiblesTest, ANoteWithoutItsObjectStillCountsButRaisesNoSignal) {
  // With the reference emptied the count still rises, but the signal is skipped and one error is
  // logged.
  at("Lamp").get<paper>()->paperr = {};
  visit(at("Lamp").worldPosition());
  EXPECT_EQ(key("paper"), 1);
  EXPECT_EQ(key("hide"), 0);
  EXPECT_EQ(k.logCount("error: Lamp: paper.paperr is missing"), 1);
}

TEST_F(CollectiblesTest, APackUsedBelowTheMaximumHealsUpToItAndDisappears) {
  use();
  EXPECT_FLOAT_EQ(player().hitPoints, 80) << "70 + 25, capped at 80";
  EXPECT_FALSE(present("Pack"));
  EXPECT_EQ(played("pickup"), 1);
  EXPECT_EQ(played("full"), 0);
}

TEST_F(CollectiblesTest, APackUsedAtTheMaximumOnlySoundsAndStays) {
  player().hitPoints = 80;
  use();
  EXPECT_FLOAT_EQ(player().hitPoints, 80);
  EXPECT_TRUE(present("Pack"));
  EXPECT_EQ(played("full"), 1);
  EXPECT_EQ(played("pickup"), 0);
}

TEST_F(CollectiblesTest, HoldingTheUseControlUsesThePackOnce) {
  at("Pack").get<HealthPickup>()->removeOnUse = false;
  // From 70, a single use gives 75. Healing on each held frame would reach the cap of 80 by the
  // second one, so 75 after 30 frames shows one use.
  at("Pack").get<HealthPickup>()->healthToAdd = 5;
  input().useHold = true;
  k.frames(30);
  EXPECT_FLOAT_EQ(player().hitPoints, 75);
  input().useHold = false;
  k.frames(2);
  use();
  EXPECT_FLOAT_EQ(player().hitPoints, 80) << "a pack that stays heals again";
  EXPECT_TRUE(present("Pack"));
}

TEST_F(CollectiblesTest, APackWithoutSoundsHealsSilently) {
  auto* pack = at("Pack").get<HealthPickup>();
  pack->pickupSound.clear();
  use();
  EXPECT_FLOAT_EQ(player().hitPoints, 80);
  EXPECT_TRUE(k.audio.events().empty());
}

TEST_F(CollectiblesTest, APackThatFoundNoPlayerThroughTheCameraRigHealsNothing) {
  // The rig's reference is emptied before the new pack is made, so the pack finds no player when
  // it looks for one.
  at("View").get<CameraKick>()->playerObj = {};
  eng::SceneObject& pack = *k.rt().scene().instantiate("pack", {5, 0, 5}, {1, 0, 0, 0});
  k.frames(1);
  // Called directly, so neither aim nor the use control plays a part in the result.
  pack.get<HealthPickup>()->PickUpItem();
  EXPECT_FLOAT_EQ(player().hitPoints, 70);
  EXPECT_TRUE(pack.activeSelf());
  EXPECT_FALSE(pack.removalPending());
  EXPECT_EQ(k.logCount("error: Pack: HealthPickup.playerObj is missing"), 1);
}

TEST_F(CollectiblesTest, TheSpinTurnsNinetyDegreesASecondOfGameTimeAboutTheObjectsOwnUp) {
  eng::SceneObject& spinner = at("Spinner");
  eng::Vec3 up = spinner.up();
  eng::Vec3 forward = spinner.forward();
  k.frames(60);
  // The expected heading is the old one turned about the spinner's own up vector, so the check
  // also holds for a tilted object. Sixty frames make the one second that 90 degrees take.
  eng::Vec3 quarterTurn = glm::angleAxis(glm::radians(90.0f), up) * forward;
  EXPECT_NEAR(glm::length(spinner.up() - up), 0, 1e-4f);
  EXPECT_NEAR(glm::length(spinner.forward() - quarterTurn), 0, 1e-3f);
  EXPECT_EQ(spinner.worldPosition(), eng::Vec3(0));
  k.rt().time().setTimeScale(0);
  k.frames(30);
  EXPECT_NEAR(glm::length(spinner.forward() - quarterTurn), 0, 1e-3f) << "paused, it stands still";
}

}  // namespace
