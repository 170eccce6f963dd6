#pragma once
// Routines: C++20 coroutines started on a component that wait for frames, time or conditions.
//
//   Routine Blink() {
//     co_await Seconds(0.5f);        // game time
//     co_await SecondsRealtime(1);   // real time, runs while the game is paused
//     co_await Until([&] { return ready; });
//     co_await EndOfFrame();
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It stops when stopped through its handle, when its
// object is deactivated or destroyed, and when it returns. Frame, seconds and condition waits
// resume after the frame's Update, end-of-frame waits after rendering, never earlier than the
// next frame (end of frame: the current frame).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class RoutineWait { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;          // game or real seconds, for the two seconds waits
    uint64_t suspendedFrame = 0;  // the frame in which the routine last waited
    std::function<bool()> condition;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle handle = _handle;
    _handle = nullptr;
    return handle;
  }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// Names a started routine; stopping an ended routine through it does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct RoutineAwaiter {
  explicit RoutineAwaiter(RoutineWait w, double s = 0, std::function<bool()> c = {})
      : wait(w), seconds(s), condition(std::move(c)) {}

  RoutineWait wait;
  double seconds;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::RoutineAwaiter NextFrame() { return detail::RoutineAwaiter(RoutineWait::NextFrame); }
inline detail::RoutineAwaiter EndOfFrame() { return detail::RoutineAwaiter(RoutineWait::EndOfFrame); }
// Waits until `seconds` of game time (scaled; stands still at time scale 0) have passed.
inline detail::RoutineAwaiter Seconds(float seconds) { return detail::RoutineAwaiter(RoutineWait::GameSeconds, seconds); }
// Waits until `seconds` of real time have passed.
inline detail::RoutineAwaiter SecondsRealtime(float seconds) { return detail::RoutineAwaiter(RoutineWait::RealSeconds, seconds); }
// Waits until the condition holds, testing it once per frame.
inline detail::RoutineAwaiter Until(std::function<bool()> condition) {
  return detail::RoutineAwaiter(RoutineWait::Until, 0, std::move(condition));
}

}  // namespace engine
