// The map's goal on screen, top centre under the pause button: a short line that says what
// wins the map, a count of what is left, and for a few seconds after a note is taken a message
// saying so. It sits in the map's HUD, so it is put away with it whenever a panel is up.
//
// Scene keys: mission (the object carrying the map's controller), rect (the objective line's
// place on the 1280 x 800 reference layout, tall enough for a long goal to wrap to a second
// line), rowHeight (the count's and the message's rows, below it), anchor, messageSeconds.
//
// Contracts:
// - At its first frame it dresses every named zombie of the goal in a red shirt (kMarkedShirt),
//   hidden ones too, so that the line's "zombies in red" are the ones that count.
// - Everything comes from the controller's goal (MissionGoal.h), read at every GUI pass: the
//   count reads "Zombies left: 3   Notes: 0 of 1" and falls as named zombies die (hidden ones
//   still to come count too). An endless map shows only its line.
// - A note taken ("paper" rising) shows "Note found (1 of 2)" for messageSeconds of real time
//   with the HUD up: while a panel puts the HUD away the message waits with it.
// - A key of the goal's news turning 1 during the map (not one already 1 at its first frame)
//   shows its line as the message, as long as a note's.
// - Once the goal is reached (no named zombie left, every note taken) it draws nothing: the
//   map's win panel says the rest, and where the HUD stays up with it (the episode's maps) the
//   line would cover the panel's title.
// - Without a controller that has a goal it draws nothing and logs that once.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/layout.h"
#include "engine/scene/component.h"

class GoalKeeper;
struct MissionGoal;

class ObjectiveLine : public eng::Component {
 public:
  static constexpr eng::Color kMarkedShirt{0.78f, 0.1f, 0.08f, 1};

  eng::ObjectRef mission;
  eng::Rect rect{310, 104, 660, 84};
  float rowHeight = 44;
  eng::Anchor anchor = eng::Anchor::Top;
  float messageSeconds = 3;

  void onFirstFrame() override;
  void onFrame() override;
  void onGui() override;

  // What the rows say now; empty rows are not drawn.
  std::string countText() const;
  const std::string& message() const { return message_; }

  static void describe(eng::Describe<ObjectiveLine>& d);

 private:
  const GoalKeeper* keeper() const;
  bool reached(const MissionGoal& goal) const;
  void announce();

  int notesSeen_ = 0;
  std::vector<bool> announced_;
  std::string message_;
  float messageLeft_ = 0;
  mutable bool complained_ = false;
};
