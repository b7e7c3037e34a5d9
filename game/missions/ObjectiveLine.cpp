/*
 * Draws the map's goal as up to three rows: the objective, the live counts and a short-lived
 * message. The first frame takes the starting note count and news flags, and each later frame
 * compares the store with them, so that only changes during the map raise a message. Notes and
 * news share the one message slot, where the newest replaces the last. The GUI pass asks the
 * controller for its goal afresh and keeps no copy.
 */
#include "game/missions/ObjectiveLine.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/frame_clock.h"
#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/render/figure_shape.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"
#include "game/missions/MissionGoal.h"

namespace {

// One size for the three rows: the smallest that reads at a glance on a phone.
const eng::GuiStyle kObjectiveStyle{32, {1, 1, 1, 1}, eng::TextAlign::MiddleCenter};
const eng::GuiStyle kCountStyle{32, {1, 0.85f, 0.2f, 1}, eng::TextAlign::MiddleCenter};
const eng::GuiStyle kMessageStyle{32, {0.55f, 1, 0.55f, 1}, eng::TextAlign::MiddleCenter};
// Behind the rows, so that they read over a bright sky or a white wall.
constexpr eng::Color kBackdrop{0, 0, 0, 0.45f};

}  // namespace

void ObjectiveLine::onFirstFrame() {
  notesSeen_ = rt().store().getInt("paper");
  const GoalKeeper* goals = keeper();
  if (!goals) return;
  for (const MissionGoal::News& news : goals->goal().news)
    announced_.push_back(rt().store().getInt(news.key) == 1);
  // Binding the loop to a member of the returned goal keeps that temporary alive until the loop
  // ends. Zombies without a figure are passed over.
  for (const eng::ObjectRef* zombie : goals->goal().named)
    if (auto* figure = *zombie ? (*zombie)->get<eng::FigureShape>() : nullptr)
      figure->shirtColor = kMarkedShirt;
}

void ObjectiveLine::onFrame() {
  // Runs on below 0 while no message is up, which does no harm: each new message sets it afresh.
  messageLeft_ -= rt().time().unscaledDeltaTime();
  if (messageLeft_ <= 0) message_.clear();
  int notes = rt().store().getInt("paper");
  if (notes > notesSeen_) {
    const GoalKeeper* goals = keeper();
    int needed = goals ? goals->goal().notes : 0;
    message_ = "Note found";
    if (needed > 0)
      message_ += " (" + eng::formatNumber(notes) + " of " + eng::formatNumber(needed) + ")";
    messageLeft_ = messageSeconds;
  }
  // Follows the count down as well: when a map's start writes a leftover 2 back to 0, the next
  // note, 0 to 1, is a rise again.
  notesSeen_ = notes;
  // Comes after the note check, so news of the same frame replaces "Note found".
  announce();
}

void ObjectiveLine::announce() {
  const GoalKeeper* goals = keeper();
  if (!goals) return;
  std::vector<MissionGoal::News> news = goals->goal().news;
  // Entries pair up by index, so a controller must list its news in a fixed order. With no goal at
  // the first frame announced_ is empty, and nothing is announced.
  for (size_t i = 0; i < std::min(news.size(), announced_.size()); ++i) {
    bool set = rt().store().getInt(news[i].key) == 1;
    if (set && !announced_[i]) {
      message_ = news[i].line;
      messageLeft_ = messageSeconds;
    }
    // Keeps the key's last state, so the line shows once per rise and not at every frame the key
    // stays 1.
    announced_[i] = set;
  }
}

std::string ObjectiveLine::countText() const {
  const GoalKeeper* goals = keeper();
  if (!goals) return "";
  MissionGoal goal = goals->goal();
  if (goal.endless) return "";
  return "Zombies left: " + eng::formatNumber(goal.left()) +
         "   Notes: " + eng::formatNumber(rt().store().getInt("paper")) + " of " +
         eng::formatNumber(goal.notes);
}

void ObjectiveLine::onGui() {
  const GoalKeeper* goals = keeper();
  if (!goals || reached(goals->goal())) return;
  std::string rows[] = {goals->goal().objective, countText(), message_};
  const eng::GuiStyle* styles[] = {&kObjectiveStyle, &kCountStyle, &kMessageStyle};
  float height = rows[0].empty() ? 0 : rect.height;
  // With the default sizes the backdrop is 84 + 44 + 44 = 172 high with all three rows, and 128
  // without a message.
  for (int i = 1; i < 3; ++i) height += rows[i].empty() ? 0 : rowHeight;
  eng::Gui& gui = rt().gui();
  gui.matrix = rt().layout().matrix(anchor);
  gui.color = kBackdrop;
  gui.image({rect.x, rect.y, rect.width, height}, "black");
  gui.color = {1, 1, 1, 1};
  eng::Rect row = rect;
  for (int i = 0; i < 3; ++i) {
    if (rows[i].empty()) continue;
    gui.label(row, rows[i], *styles[i]);
    // Moves down by the height of the row just drawn before taking the smaller one: from y 104 to
    // 188, then 232. The other way round the count would land on the objective.
    row.y += row.height;
    row.height = rowHeight;
  }
}

// An endless goal is not reached even with its named zombies gone, so its line stays up.
bool ObjectiveLine::reached(const MissionGoal& goal) const {
  return !goal.endless && goal.left() == 0 && rt().store().getInt("paper") >= goal.notes;
}

const GoalKeeper* ObjectiveLine::keeper() const {
  if (const GoalKeeper* goals = goalKeeperOf(mission.get())) return goals;
  if (!complained_) reportError("ObjectiveLine.mission has no goal");
  // Mutable because the const getters call this several times a frame; it limits the log, while
  // the lookup itself is repeated each time.
  complained_ = true;
  return nullptr;
}

void ObjectiveLine::describe(eng::Describe<ObjectiveLine>& d) {
  d.field("mission", &ObjectiveLine::mission)
      .field("rect", &ObjectiveLine::rect)
      .field("rowHeight", &ObjectiveLine::rowHeight)
      .field("anchor", &ObjectiveLine::anchor)
      .field("messageSeconds", &ObjectiveLine::messageSeconds);
}
