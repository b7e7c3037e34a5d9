/*
 * Keeps two lists, named calls and suspended coroutines, and steps both against the game clock in
 * runDue(), calls first. Operations and routines can change these lists during a walk, so the
 * walks go by index, cancelling marks an entry, and marked entries are erased after the walk.
 * start() takes over a routine's coroutine frame, which the scheduler must then destroy.
 */
#include "engine/sched/scheduler.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace eng {

void Scheduler::invoke(Component& target, const std::string& operation, float delay) {
  calls_.push_back({Ref<Component>(&target), operation, clock_.gameClock() + delay, -1});
}

void Scheduler::invokeRepeating(Component& target, const std::string& operation, float delay,
                                float interval) {
  calls_.push_back({Ref<Component>(&target), operation, clock_.gameClock() + delay, interval});
}

void Scheduler::cancel(Component& target) {
  // Marked, not erased, because runCalls() may be holding indices into calls_ when an operation
  // cancels.
  for (Call& c : calls_)
    if (c.target.get() == &target) c.done = true;
}

void Scheduler::cancel(Component& target, const std::string& operation) {
  for (Call& c : calls_)
    if (c.target.get() == &target && c.operation == operation) c.done = true;
}

bool Scheduler::pending(const Component& target, const std::string& operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.done && c.target.get() == &target && c.operation == operation;
  });
}

void Scheduler::start(Component& owner, Routine routine) {
  Running r{Ref<Component>(&owner), routine.release()};
  // The first step runs here. A routine that finishes in it has had its frame destroyed by
  // resume() and must not be stored.
  if (resume(r)) routines_.push_back(r);
}

void Scheduler::stopRoutines(Component& owner) {
  for (Running& r : routines_)
    if (r.owner.get() == &owner && r.handle) {
      r.handle.destroy();
      // The empty handle prevents a second destroy; the entry still counts in routineCount() until
      // the next walk erases it.
      r.handle = {};
    }
}

void Scheduler::runDue() {
  runCalls();
  runRoutines();
}

void Scheduler::runCalls() {
  double now = clock_.gameClock();
  // Due calls run in the order they fell due; a call scheduled meanwhile waits a frame.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].done && calls_[i].due <= now) due.push_back(i);
  // Stable, so calls due at the same time run in the order they were added.
  std::stable_sort(due.begin(), due.end(),
                   [this](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
  for (size_t i : due) {
    if (calls_[i].done) continue;  // cancelled by an earlier call this frame
    Component* target = calls_[i].target.get();
    if (!target) {
      calls_[i].done = true;
      continue;
    }
    // Copied because the operation may add calls and so move the elements of calls_.
    std::string operation = calls_[i].operation;
    // Settled before the operation runs, so a cancel made inside it sticks. A repeat moves on from
    // its due time, not from now: due at 1.0 with interval 0.5 and run at 1.6, it is next due at
    // 1.5 and runs again the following frame. The floor keeps an interval of 0 moving.
    if (calls_[i].interval < 0)
      calls_[i].done = true;
    else
      calls_[i].due += std::max(calls_[i].interval, 1e-4f);
    if (target->running()) target->call(operation);
  }
  std::erase_if(calls_, [](const Call& c) { return c.done || !c.target; });
}

void Scheduler::runRoutines() {
  double now = clock_.gameClock();
  long frame = clock_.frameCount();
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = routines_[i];
    if (!r.handle) continue;
    Component* owner = r.owner.get();
    if (!owner) {
      r.handle.destroy();
      r.handle = {};
      continue;
    }
    // The wake time stays as it was, so a second-wait keeps running out while the owner is paused.
    if (!owner->running()) continue;
    // Never twice in one frame: even a wait of 0 s lasts until the next frame.
    bool ready =
        frame >= r.wakeFrame &&
        (r.handle.promise().wait == Routine::promise_type::Wait::Frame || now >= r.wakeTime);
    if (!ready) continue;
    Running copy = r;  // resume may start routines and grow the list
    if (!resume(copy)) copy.handle = {};
    routines_[i] = copy;
  }
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
}

bool Scheduler::resume(Running& r) {
  r.handle.resume();
  auto& promise = r.handle.promise();
  // An escaped exception also ends the coroutine, so done() holds below and the frame is freed.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      log_.error(std::string("routine failed: ") + e.what());
    } catch (...) {
      log_.error("routine failed");
    }
  }
  if (r.handle.done()) {
    r.handle.destroy();
    return false;
  }
  r.wakeFrame = clock_.frameCount() + 1;
  // Resumed in frame 10 at time 2.0 with a wait of 0.5 s, it wakes no earlier than frame 11 and
  // time 2.5. For a frame-wait this time is ignored.
  r.wakeTime = clock_.gameClock() + promise.seconds;
  return true;
}

void Scheduler::clear() {
  calls_.clear();
  for (Running& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
}

}  // namespace eng
