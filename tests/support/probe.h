// A component that writes down every callback it gets, for tests of the engine's lifecycle.
//
// Scene keys: "label" (names it in the journal), "partner" (an object reference), "spawns" (a
// template), "hits" (an int), "weight" (a number from 0 to 10).
// Operations: "ping" (counts), "hit" (adds its int argument to `hits`), "OnFocusLost" (noted
// as "focuslost", as the engine sends it when the player goes away), "spawn" (spawns `spawns`
// at the origin, as a game does while it runs).
#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace testing_support {

class Probe : public eng::Component {
 public:
  std::string label;
  eng::ObjectRef partner;
  eng::TemplateRef spawns;
  int pings = 0;
  int hits = 0;
  float weight = 0;
  int frames = 0;
  int guiPasses = 0;
  int physicsSteps = 0;

  // Every callback of every probe, as "label:callback", in the order they came.
  static std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
  }
  static int count(const std::string& line) {
    int n = 0;
    for (const std::string& l : journal()) n += l == line;
    return n;
  }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override {
    ++frames;
    note("frame");
  }
  void onAfterFrame() override { note("after"); }
  void onPhysicsStep() override {
    ++physicsSteps;
    note("physics");
  }
  void onGui() override {
    ++guiPasses;
    note("gui");
  }
  void onDisable() override { note("disable"); }
  void onRemoved() override { note("removed"); }

  void ping() {
    ++pings;
    note("ping");
  }
  void hit(int amount) { hits += amount; }
  void spawn() {
    object().scene().spawn(spawns.name, {0, 0, 0}, {1, 0, 0, 0},
                           object().path() + ": Probe.spawns");
  }
  void OnFocusLost() { note("focuslost"); }

  static void describe(eng::Describe<Probe>& d) {
    d.field("label", &Probe::label)
        .field("partner", &Probe::partner)
        .field("spawns", &Probe::spawns)
        .field("hits", &Probe::hits)
        .field("weight", &Probe::weight, eng::Limits{0, 10})
        .op("ping", &Probe::ping)
        .op("hit", &Probe::hit)
        .op("spawn", &Probe::spawn)
        .op("OnFocusLost", &Probe::OnFocusLost);
  }
  static void registerType(eng::TypeRegistry& types) { types.add<Probe>("Probe"); }

 private:
  void note(const char* what) { journal().push_back(label + ":" + what); }
};

}  // namespace testing_support
