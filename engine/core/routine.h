// Timed routines as C++20 coroutines: a routine runs until it waits (`co_await Wait(s)`,
// `co_await NextFrame()`), resumes when that is over, finishes, or is stopped; a stopped
// routine's frame is destroyed and nothing of it runs again.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Routine {
 public:
  enum class WaitKind { Seconds, NextFrame };

  struct promise_type {
    WaitKind wait = WaitKind::NextFrame;
    float seconds = 0;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Suspended at first so that its owner decides when it starts (at once, in
    // StartCoroutine).
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame to its scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Waits this much scaled game time, and at least until the next frame.
struct Wait {
  explicit Wait(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::Seconds;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase, also while the time scale is 0.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

using RoutineId = uint64_t;

}  // namespace engine
