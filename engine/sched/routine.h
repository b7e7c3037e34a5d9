// Resumable routines: C++20 coroutines that wait a frame or seconds of scaled game time.
//
//   Routine walk() { co_await WaitSeconds{0.5f}; ...; co_await WaitFrame{}; }
//   rt().scheduler().start(*this, walk());
//
// A routine runs at once up to its first wait, then in the "due calls and routines" step of
// each frame in which its wait is over, never twice in one frame (a wait of 0 s lasts until the
// next frame). Waits count from the moment they begin. It pauses while its component is not
// running, ends with its object, and is dropped when the scene unloads. Time scale 0 freezes
// second-waits; a frame-wait still steps every frame (with a frame time of 0).
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

struct WaitFrame {};
struct WaitSeconds {
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Frame, Seconds };
    Wait wait = Wait::None;
    float seconds = 0;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(WaitFrame) {
      wait = Wait::Frame;
      return {};
    }
    std::suspend_always await_transform(WaitSeconds w) {
      wait = Wait::Seconds;
      seconds = w.seconds;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace eng
