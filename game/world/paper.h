// The notes a map scatters for the player to find: picked up by walking into their trigger
// volume. paper and paper1 are distinct components that differ only in the signal key they
// raise for the mission controller.
//
// Scene keys: "paperr" (the object hidden when the note is taken; usually the note's own).
//
// Contracts:
// - Each entry of another collider into the trigger, whatever it is (player, zombie, anything):
//   "paper" += 1, hide paperr, then the signal key = 1 ("hide" for paper, "hide2" for paper1).
//   A missing paperr stops it after the count, with a log line.
// - When paperr is the note's own object, hiding it ends its contacts, so it counts once; any
//   other object leaves the trigger in place and every new entry counts again.
// - The note keeps no state and never refers to the mission controller: the store keys are
//   the whole of what it tells it.
#pragma once

#include "engine/scene/component.h"

class Note : public eng::Component {
 public:
  eng::ObjectRef paperr;

  void onTriggerEntered(eng::SceneObject& other) override;

  template <class D>
  static void describe(eng::Describe<D>& d) {
    d.field("paperr", &Note::paperr);
  }

 protected:
  explicit Note(const char* signalKey) : signalKey_(signalKey) {}

 private:
  const char* signalKey_;
};

class paper : public Note {
 public:
  paper() : Note("hide") {}
  static void describe(eng::Describe<paper>& d) { Note::describe(d); }
};

class paper1 : public Note {
 public:
  paper1() : Note("hide2") {}
  static void describe(eng::Describe<paper1>& d) { Note::describe(d); }
};
