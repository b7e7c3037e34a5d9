// The settings' reader and writer over the progress store.
#include "game/settings/PlayerSettings.h"

#include <gtest/gtest.h>

#include "engine/store/progress_store.h"

namespace {

// A fresh fixture is made for each test, so no value leaks from one to the next. The store comes
// first because the settings are built on it.
class Settings : public ::testing::Test {
 protected:
  std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
  PlayerSettings settings{*store};
};

struct Default {
  const char* name;
  int value;
};

TEST_F(Settings, AFreshStoreReadsEveryDefaultAndTheTypedReadersAgree) {
  for (Default d :
       {Default{"lookHorizontal", 100}, Default{"lookVertical", 100}, Default{"invertVertical", 0},
        Default{"leftHanded", 0}, Default{"controlSize", 100}, Default{"controlOpacity", 100},
        Default{"frameCap", 0}, Default{"padHidesControls", 0}, Default{"renderScale", 0},
        Default{"aimHelp", 0}, Default{"gyroAim", 0}, Default{"gyroSensitivity", 100},
        Default{"gyroInvert", 0}, Default{"vibration", 1}})
    EXPECT_EQ(settings.get(d.name), d.value) << d.name;
  // The table above has the same 14 names, so a setting added without a row there fails here.
  EXPECT_EQ(PlayerSettings::all().size(), 14u);
  // Percentages are stored as whole numbers and read as factors: 100 becomes 1. The frame cap and
  // the render scale are read as the stored number instead.
  EXPECT_EQ(settings.lookHorizontal(), 1);
  EXPECT_EQ(settings.lookVertical(), 1);
  EXPECT_FALSE(settings.invertVertical());
  EXPECT_FALSE(settings.leftHanded());
  EXPECT_EQ(settings.controlSize(), 1);
  EXPECT_EQ(settings.controlOpacity(), 1);
  EXPECT_EQ(settings.frameCap(), 0);
  EXPECT_FALSE(settings.padHidesControls());
  EXPECT_EQ(settings.renderScale(), 0);
  EXPECT_FALSE(settings.aimAssist());
  EXPECT_FALSE(settings.autoFire());
  EXPECT_FALSE(settings.gyroAim());
  EXPECT_EQ(settings.gyroSensitivity(), 1);
  EXPECT_FALSE(settings.gyroInvert());
  EXPECT_TRUE(settings.vibration());
  EXPECT_TRUE(store->entries().empty()) << "reading writes nothing";
}

// One stored number answers two questions: 0 is neither, 1 aim assist, 2 auto fire, 3 both.
TEST_F(Settings, AimHelpIsAimAssistAutoFireOrBoth) {
  for (int choice : {0, 1, 2, 3}) {
    settings.set("aimHelp", choice);
    EXPECT_EQ(settings.aimAssist(), choice == 1 || choice == 3) << choice;
    EXPECT_EQ(settings.autoFire(), choice >= 2) << choice;
  }
}

TEST_F(Settings, EachSettingIsWrittenUnderItsOwnKeyAndNoOther) {
  for (const Setting& s : PlayerSettings::all()) {
    // The low end of a range or the last of the choices is a value the setting accepts, so set()
    // has nothing to correct and it must come back unchanged.
    int value = s.choices.empty() ? s.low : s.choices.back();
    settings.set(s.name, value);
    EXPECT_EQ(store->getInt("settings." + s.name), value) << s.name;
    EXPECT_EQ(settings.get(s.name), value) << s.name;
  }
  // Equal counts mean that no two settings share a key and that set() adds no entry besides its
  // own.
  EXPECT_EQ(store->entries().size(), PlayerSettings::all().size());
  for (const auto& [key, value] : store->entries()) EXPECT_EQ(key.rfind("settings.", 0), 0u);
}

// A number put in the store and the one the reader must give for it.
struct Stored {
  const char* name;
  int written;
  int read;
};

class OutOfItsValues : public ::testing::TestWithParam<Stored> {};

TEST_P(OutOfItsValues, ReadsAsTheNearestEndOrTheDefaultAndIsWrittenSo) {
  const Stored& c = GetParam();
  auto store = eng::ProgressStore::inMemory();
  // Written straight to the store, past the checks in set(), so that the correction has to happen
  // on reading. The set() below then has to correct the same number before storing it, which the
  // raw getInt() shows.
  store->setInt(PlayerSettings::keyOf(c.name), c.written);
  EXPECT_EQ(PlayerSettings(*store).get(c.name), c.read) << "as stored by anyone";
  PlayerSettings(*store).set(c.name, c.written);
  EXPECT_EQ(store->getInt(PlayerSettings::keyOf(c.name)), c.read) << "as set()";
}

// Ranges go to the nearer end: 900 reads as 175 and -3 as 20. A number that is not among the
// choices has no nearest one and falls back to the default: a frame cap of 45 reads as 0. Accepted
// values such as 30 and 75 stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Settings, OutOfItsValues,
    ::testing::Values(Stored{"lookHorizontal", 0, 25}, Stored{"lookHorizontal", 900, 175},
                      Stored{"controlSize", 49, 50}, Stored{"controlOpacity", -3, 20},
                      Stored{"frameCap", 45, 0}, Stored{"frameCap", 30, 30},
                      Stored{"invertVertical", 2, 0}, Stored{"leftHanded", 1, 1},
                      Stored{"renderScale", 60, 0}, Stored{"renderScale", 75, 75}),
    [](const auto& info) {
      // The index keeps the names unique, as GoogleTest requires, since some settings have two
      // cases.
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

TEST_F(Settings, AStringUnderASettingsKeyReadsAsTheDefault) {
  store->setString("settings.controlSize", "big");
  EXPECT_EQ(settings.get("controlSize"), 100);
}

TEST_F(Settings, AnUnknownNameReadsZeroAndWritesNothing) {
  // An unknown name is no error: find() gives null, get() gives 0, and set() leaves the store
  // alone.
  EXPECT_EQ(PlayerSettings::find("brightness"), nullptr);
  EXPECT_EQ(settings.get("brightness"), 0);
  settings.set("brightness", 5);
  EXPECT_FALSE(store->hasKey("settings.brightness"));
}

// The second argument asks for a kind: true for a list of choices, false for a range. A name of
// the other kind is then not found.
TEST_F(Settings, FindingByKindTellsRangesFromChoices) {
  EXPECT_NE(PlayerSettings::find("lookVertical", false), nullptr);
  EXPECT_EQ(PlayerSettings::find("lookVertical", true), nullptr);
  EXPECT_NE(PlayerSettings::find("frameCap", true), nullptr);
  EXPECT_EQ(PlayerSettings::find("frameCap", false), nullptr);
}

}  // namespace
