// Deferred and repeating calls by operation name, and the routines, on scaled game time.
//
// Contracts:
// - A call names an operation of its component's type; when due it runs if the component is
//   running, is skipped (a repeating one keeps its beat) if it is hidden or disabled, and is
//   dropped once the component's object is gone.
// - Calls and routines added while due work runs wait for the next frame's walk.
// - clear() drops everything: the runtime calls it when a scene unloads.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sched/routine.h"

namespace eng {

class Log;
class FrameClock;

class Scheduler {
 public:
  // Delays count from `clock`'s game time at the moment of the call.
  Scheduler(Log& log, const FrameClock& clock) : log_(log), clock_(clock) {}
  ~Scheduler() { clear(); }

  // Runs `operation` on `target` once, `delay` seconds of game time from now.
  void invoke(Component& target, const std::string& operation, float delay);
  // Runs it after `delay`, then every `interval` seconds.
  void invokeRepeating(Component& target, const std::string& operation, float delay,
                       float interval);
  void cancel(Component& target);
  void cancel(Component& target, const std::string& operation);
  bool pending(const Component& target, const std::string& operation) const;

  void start(Component& owner, Routine routine);
  void stopRoutines(Component& owner);
  int routineCount() const { return static_cast<int>(routines_.size()); }

 private:
  // The frame's own steps, which only the runtime takes: its "due calls and routines" step.
  friend class Runtime;
  void runDue();
  void clear();

  struct Call {
    Ref<Component> target;
    std::string operation;
    double due = 0;
    float interval = -1;  // below 0: once
    bool done = false;
  };
  struct Running {
    Ref<Component> owner;
    Routine::Handle handle;
    long wakeFrame = 0;
    double wakeTime = 0;
  };

  void runCalls();
  void runRoutines();
  // Steps the routine to its next wait; false once it has finished.
  bool resume(Running& r);

  Log& log_;
  const FrameClock& clock_;
  std::vector<Call> calls_;
  std::vector<Running> routines_;
};

}  // namespace eng
