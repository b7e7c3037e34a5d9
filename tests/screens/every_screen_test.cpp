// Every scene of the game, in the states a player meets, on every common screen shape: what is
// drawn stays on the screen (out of the safe area's insets), a label that sits on a picture at
// 1280 x 800 stays centred on it, no two controls overlap, and a touch at the middle of each
// control presses it; every control is thumb-sized and a thumb's gap from the next, and every
// line is tall enough to read. The states are reached as a player would reach them, by taps; time
// is then stopped so that nothing but the screen changes between the shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "game/controls/ControllerGUIButton.h"
#include "game/weapons/weapon_table.h"
#include "kit/touch_zones.h"
#include "tests/support/map_list.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_runtime.h"

namespace {

using testing_support::kScreens;
using testing_support::Screen;

const Screen kReference{1280, 800, {}};

const std::vector<std::string> kMaps = testing_support::everyMap();

std::string describe(const Screen& s) {
  std::ostringstream out;
  out << s.width << "x" << s.height;
  if (s.safe != eng::Insets{})
    out << " safe " << s.safe.left << "," << s.safe.top << "," << s.safe.right << ","
        << s.safe.bottom;
  return out.str();
}

// How a player gets there: a tap on a button, or an object shown or hidden by the game.
struct Step {
  enum Kind { Tap, Show, Hide } kind;
  std::string path;
};

struct State {
  std::string name;
  std::string scene;
  std::vector<Step> steps;
};

// The map's panels, as the mission shows them.
std::vector<State> mapStates(const std::string& scene) {
  return {
      {scene, scene, {}},
      // The weapon HUD at its fullest: a new weapon's name and a reload under way.
      {scene + "WeaponHud",
       scene,
       {{Step::Show, "Canvas/Gameplay/WeaponHud/Title"},
        {Step::Show, "Canvas/Gameplay/WeaponHud/Reloading"}}},
      {scene + "Paused", scene, {{Step::Tap, "Canvas/Gameplay/Pause"}}},
      {scene + "Settings",
       scene,
       {{Step::Tap, "Canvas/Gameplay/Pause"}, {Step::Tap, "Canvas/PausePanel/SettingsButton"}}},
      {scene + "Won",
       scene,
       {{Step::Hide, "Canvas/Controls"},
        {Step::Hide, "Canvas/Gameplay"},
        {Step::Show, "Canvas/WinPanel"}}},
      {scene + "Lost",
       scene,
       {{Step::Hide, "Canvas/Controls"},
        {Step::Hide, "Canvas/Gameplay"},
        {Step::Show, "Canvas/LosePanel"}}},
  };
}

// The store opens on its last page ("Store"); each page before it is reached by going back
// ("Store" and the weapon). A weapon bought offers SELECT in place of BUY.
std::vector<State> storeStates() {
  std::vector<std::string> pages;
  for (size_t slot : game::storeSlots()) pages.push_back(game::weaponTable()[slot].name);
  std::vector<State> states;
  std::vector<Step> steps = {{Step::Tap, "Canvas/Main/Store"}};
  for (size_t page = pages.size(); page-- > 0;) {
    states.push_back(
        {page + 1 == pages.size() ? "Store" : "Store" + pages[page], "MainMenu", steps});
    steps.push_back({Step::Tap, "Canvas/Store/" + pages[page] + "/Back"});
  }
  std::string last = "Canvas/Store/" + pages.back();
  states.push_back({"StoreBought",
                    "MainMenu",
                    {{Step::Tap, "Canvas/Main/Store"},
                     {Step::Hide, last + "/Buy"},
                     {Step::Show, last + "/Select"}}});
  return states;
}

std::vector<State> allStates() {
  std::vector<State> states = {
      {"Intro", "splash", {}},
      {"Menu", "MainMenu", {}},
      {"MenuSettings", "MainMenu", {{Step::Tap, "Canvas/Main/Settings"}}},
      {"Quit", "MainMenu", {{Step::Show, "Canvas/Quit"}}},
      {"FirstRun", "MainMenu", {{Step::Show, "Canvas/FirstRun"}, {Step::Show, "Canvas/Skip"}}},
      {"Modes", "mymainmenu", {}},
  };
  for (State& s : storeStates()) states.push_back(s);
  for (const char* mode : {"Mode1", "Mode2", "Mode3", "Mode4", "Mode5", "Mode6"})
    states.push_back({std::string("Levels") + mode,
                      "mymainmenu",
                      {{Step::Tap, std::string("Canvas/Modes/") + mode}}});
  // Every level of a mode won: the locks gone and the mode's clear line up.
  std::vector<Step> cleared = {{Step::Tap, "Canvas/Modes/Mode1"}};
  for (const char* lock : {"Level2Lock", "Level3Lock", "Level4Lock", "Level5Lock", "ClearedLock"})
    cleared.push_back({Step::Hide, std::string("Canvas/Mode1/") + lock});
  states.push_back({"LevelsMode1Cleared", "mymainmenu", cleared});
  for (const std::string& map : kMaps)
    for (State& s : mapStates(map)) states.push_back(s);
  return states;
}

// A control as the player meets it: where it is, and whether the finger now presses it.
struct Control {
  std::string name;
  std::function<eng::Rect()> rect;  // screen pixels, top-left origin
  std::function<bool(int finger)> pressed;
  // Whether a touch there would reach it: not where a panel drawn over it takes the touch.
  std::function<bool(eng::Vec2 touch)> reaches = [](eng::Vec2) { return true; };
};

eng::Vec2 middle(const eng::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0.01f && h > 0.01f;
}

// The box a drawn item takes on the screen: a turned picture (the radar's discs) turns in
// place, so its box is the unturned one about the same middle.
eng::Rect box(const eng::DrawItem& item) {
  if (item.rotation == 0) return item.rect;
  float turn = glm::radians(item.rotation);
  eng::Vec2 half{item.rect.width / 2, item.rect.height / 2};
  eng::Vec2 centre{item.rect.x + half.x * std::cos(turn) - half.y * std::sin(turn),
                   item.rect.y + half.x * std::sin(turn) + half.y * std::cos(turn)};
  return {centre.x - half.x, centre.y - half.y, item.rect.width, item.rect.height};
}

bool covers(const eng::Rect& r, eng::Vec2 screen) {
  return r.x <= 0.01f && r.y <= 0.01f && r.x + r.width >= screen.x - 0.01f &&
         r.y + r.height >= screen.y - 0.01f;
}

bool inside(const eng::Rect& r, const eng::Rect& area) {
  const float e = 0.01f;
  return r.x >= area.x - e && r.y >= area.y - e && r.x + r.width <= area.x + area.width + e &&
         r.y + r.height <= area.y + area.height + e;
}

// How far apart two rectangles are: the larger of their gaps across and down (negative when
// they overlap on both).
float gap(const eng::Rect& a, const eng::Rect& b) {
  float across = std::max(a.x, b.x) - std::min(a.x + a.width, b.x + b.width);
  float down = std::max(a.y, b.y) - std::min(a.y + a.height, b.y + b.height);
  return std::max(across, down);
}

// Android's guidance for a touch target and the room between two; a phone's text reads at
// 2 mm for its capitals, which stand 0.729 of the font's size in the game's font.
constexpr float kThumbDp = 48, kThumbGapDp = 8;
constexpr float kCapitalsMm = 2, kCapitalShare = 0.729f, kMmPerInch = 25.4f;

std::string text(const eng::DrawItem& item) {
  std::ostringstream out;
  out << (item.text.empty() ? item.image : item.text) << " at " << item.rect.x << "," << item.rect.y
      << " " << item.rect.width << "x" << item.rect.height;
  return out.str();
}

class EveryScreen : public ::testing::TestWithParam<State> {
 protected:
  void SetUp() override {
    t.rt().setScreen({kReference.width, kReference.height});
    t.rt().loadNow(GetParam().scene);
    t.frames(2);
    for (const Step& step : GetParam().steps) {
      eng::SceneObject* o = t.rt().scene().find(step.path);
      ASSERT_NE(o, nullptr) << step.path;
      if (step.kind == Step::Tap) {
        ASSERT_NE(o->get<eng::UiButton>(), nullptr) << step.path;
        o->get<eng::UiButton>()->tap();
      } else {
        o->setActive(step.kind == Step::Show);
      }
      t.frames(2);
    }
    t.rt().time().setTimeScale(0);
    t.frames(1);
  }

  void useScreen(const Screen& s) {
    t.rt().setScreen({s.width, s.height});
    t.rt().setSafeArea(s.safe);
    t.frames(1);
  }

  // The controls a finger can reach: running, and not under a panel drawn over them.
  std::vector<Control> controls() {
    std::vector<Control> out;
    eng::Runtime& rt = t.rt();
    for (eng::SceneObject* o : rt.scene().ordered()) {
      for (auto& c : o->components()) {
        if (c->running()) add(out, o->path(), *c);
      }
    }
    std::erase_if(out, [&](const Control& c) {
      eng::Vec2 m = middle(c.rect());
      return !c.reaches({m.x, rt.screen().y - m.y});
    });
    return out;
  }

  void add(std::vector<Control>& out, const std::string& name, eng::Component& c) {
    if (auto* w = dynamic_cast<eng::Widget*>(&c)) {
      auto* b = dynamic_cast<eng::UiButton*>(w);
      auto* s = dynamic_cast<eng::UiSlider*>(w);
      if (s && s->gauge) return;  // a gauge only shows a value
      if (!b && !s) return;
      out.push_back({name, [w] { return w->screenRect(); },
                     [b, s](int) { return b ? b->pressed() : s->dragging(); },
                     [w](eng::Vec2 touch) { return w->receivesTouch(touch); }});
    } else if (auto* g = dynamic_cast<ControllerGUIButton*>(&c)) {
      eng::Runtime& rt = t.rt();
      out.push_back({name,
                     [g, &rt] {
                       eng::Rect r = g->guiTextureCurrent->pixelRect();
                       return eng::Rect{r.x, rt.screen().y - r.y - r.height, r.width, r.height};
                     },
                     [g](int finger) { return g->lastFingerId == finger; },
                     [g](eng::Vec2 touch) { return g->guiTextureCurrent->hitTest(touch); }});
    } else if (auto* z = dynamic_cast<kit::TouchZones*>(&c)) {
      for (size_t i = 0; i < z->zones.size(); ++i) {
        if (z->zones[i].hideDrawing || !z->zones[i].readAsButton) continue;
        out.push_back({name + " zone " + std::to_string(i),
                       [z, i] { return z->screenRect(z->zones[i]); },
                       [z, i](int) { return z->pressed(i); }});
      }
    }
  }

  testing_support::TestRuntime t;
};

TEST_P(EveryScreen, EverythingStaysOnScreenLabelsStayOnTheirPicturesAndControlsWork) {
  const std::vector<eng::DrawItem> reference = t.rt().gui().drawList();
  ASSERT_FALSE(reference.empty());
  // Labels drawn centred on a picture drawn before them.
  std::vector<std::pair<size_t, size_t>> onPicture;
  for (size_t label = 0; label < reference.size(); ++label) {
    if (reference[label].kind != eng::DrawItem::Kind::Label) continue;
    for (size_t picture = 0; picture < label; ++picture)
      if (reference[picture].kind == eng::DrawItem::Kind::Image &&
          glm::distance(middle(reference[label].rect), middle(reference[picture].rect)) < 0.5f)
        onPicture.push_back({label, picture});
  }
  std::set<std::string> reachable;
  for (const Control& c : controls()) reachable.insert(c.name);

  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(describe(screen));
    useScreen(screen);
    const std::vector<eng::DrawItem>& drawn = t.rt().gui().drawList();
    ASSERT_EQ(drawn.size(), reference.size());
    eng::Rect safe = t.rt().layout().safeArea();
    for (const eng::DrawItem& item : drawn) {
      if (covers(item.rect, t.rt().screen())) continue;  // a background, cropped by the screen
      EXPECT_TRUE(inside(box(item), safe)) << text(item) << " leaves the safe area";
    }
    for (auto [label, picture] : onPicture)
      EXPECT_LT(glm::distance(middle(drawn[label].rect), middle(drawn[picture].rect)), 0.05f)
          << text(drawn[label]) << " is off " << text(drawn[picture]);

    std::vector<Control> live = controls();
    std::set<std::string> reached;
    for (const Control& c : live) reached.insert(c.name);
    for (const std::string& name : reachable)
      EXPECT_TRUE(reached.count(name)) << name << " went out of reach";
    for (size_t i = 0; i < live.size(); ++i) {
      eng::Rect r = live[i].rect();
      bool shown = false;
      for (const eng::DrawItem& item : drawn)
        shown |= item.kind == eng::DrawItem::Kind::Image &&
                 glm::distance(middle(item.rect), middle(r)) < 0.01f &&
                 std::abs(item.rect.width - r.width) < 0.01f;
      EXPECT_TRUE(shown) << live[i].name << " is not drawn where it takes touches";
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(r, live[j].rect())) << live[i].name << " overlaps " << live[j].name;
    }
    for (const Control& c : live) {
      eng::Vec2 m = middle(c.rect());
      eng::Vec2 touch{m.x, t.rt().screen().y - m.y};
      t.touch(7, eng::TouchPhase::Began, touch);
      EXPECT_TRUE(c.pressed(7)) << c.name << " was not pressed at its middle";
      t.touch(7, eng::TouchPhase::Canceled, touch);
    }
  }
}

// Sizes and legibility, checked on every state the screen walk reaches.
class ThumbScreen : public EveryScreen {};

TEST_P(ThumbScreen, ControlsAreThumbSizedAndApartAndTextIsLegible) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(describe(screen));
    useScreen(screen);
    const eng::ScreenLayout& layout = t.rt().layout();
    // A shape narrower than the reference layout's draws it by its width, leaving height
    // unused: there everything comes out smaller, by the share of the height it spans.
    const float room = kReference.height * layout.scale() / layout.safeArea().height;
    const float dp = layout.pixelsPerDp() * room, tolerance = 0.5f;
    std::vector<Control> live = controls();
    for (size_t i = 0; i < live.size(); ++i) {
      eng::Rect r = live[i].rect();
      EXPECT_GE(std::min(r.width, r.height) + tolerance, kThumbDp * dp)
          << live[i].name << " is " << r.width / dp << " x " << r.height / dp << " dp";
      for (size_t j = 0; j < i; ++j)
        EXPECT_GE(gap(r, live[j].rect()) + tolerance, kThumbGapDp * dp)
            << live[i].name << " is " << gap(r, live[j].rect()) / dp << " dp from " << live[j].name;
    }
    const float leastFont = kCapitalsMm / kMmPerInch * layout.dpi() * room / kCapitalShare;
    for (const eng::DrawItem& item : t.rt().gui().drawList()) {
      if (item.kind != eng::DrawItem::Kind::Label || item.text.empty()) continue;
      EXPECT_GE(item.fontSize + tolerance, leastFont)
          << text(item) << " is set at " << item.fontSize << " px";
    }
  }
}

// A map's objectives panel opens over the play at the start: it may cover the view and what
// marks it, but not the HUD the player reads meanwhile (the objective line, the zoom slider,
// the buttons).
TEST(ObjectivesPanel, CoversTheViewAndLeavesTheHudClear) {
  for (const char* map : {"level2", "level3", "level4", "level5", "level6"}) {
    SCOPED_TRACE(map);
    testing_support::TestRuntime t;
    t.rt().loadNow(map);
    t.frames(2);
    t.rt().time().setTimeScale(0);
    eng::SceneObject* panel = t.rt().scene().find("Canvas/Objectives");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    eng::SceneObject* backObject = t.rt().scene().find("Canvas/Objectives/Back");
    ASSERT_NE(backObject, nullptr);
    eng::Widget* back = backObject->get<eng::UiImage>();
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(describe(screen));
      t.rt().setScreen({screen.width, screen.height});
      t.rt().setSafeArea(screen.safe);
      panel->setActive(false);
      t.frames(1);
      const std::vector<eng::DrawItem> hud = t.rt().gui().drawList();
      panel->setActive(true);
      t.frames(1);
      for (const eng::DrawItem& item : hud) {
        // The crosshair marks the view and the objective markers the world, not the HUD.
        if (item.image == "crosshair" || item.image == "objective_marker" ||
            covers(item.rect, t.rt().screen()))
          continue;
        EXPECT_FALSE(overlap(box(item), back->screenRect())) << "the panel covers " << text(item);
      }
    }
  }
}

// What a map writes on the HUD once its opening lines have typed out: the story line, the
// goal line, the counters. No two of them may sit on each other on any screen shape.
TEST(MapTexts, NoTwoLinesOverlapOnAnyScreen) {
  for (const std::string& map : kMaps) {
    SCOPED_TRACE(map);
    testing_support::TestRuntime t;
    t.rt().loadNow(map);
    t.frames(2);
    if (eng::SceneObject* panel = t.rt().scene().find("Canvas/Objectives")) panel->setActive(false);
    t.seconds(4);
    t.rt().time().setTimeScale(0);
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(describe(screen));
      t.rt().setScreen({screen.width, screen.height});
      t.rt().setSafeArea(screen.safe);
      t.frames(1);
      std::vector<eng::DrawItem> lines = t.rt().gui().drawList();
      std::erase_if(lines, [](const eng::DrawItem& item) {
        return item.kind != eng::DrawItem::Kind::Label || item.text.empty();
      });
      for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(overlap(lines[i].rect, lines[j].rect))
              << text(lines[i]) << " overlaps " << text(lines[j]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(States, EveryScreen, ::testing::ValuesIn(allStates()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(States, ThumbScreen, ::testing::ValuesIn(allStates()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
