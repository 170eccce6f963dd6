/*
 * Manages ownership of a coroutine frame and records, at each wait, what the scheduler needs to
 * know to resume it.
 */
#include "engine/time/Routine.h"

#include "engine/Engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held until now has no other owner here and would leak.
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void detail::RoutineAwaiter::await_suspend(Routine::Handle handle) {
  const TimeState& time = Engine::Current().GetTime();
  auto& promise = handle.promise();
  promise.wait = wait;
  promise.suspendedFrame = time.frameCount;
  promise.condition = std::move(condition);
  // Counted from the frame's stored time: at game time 2.0, a wait of 0.5 is due at 2.5.
  if (wait == RoutineWait::GameSeconds) promise.resumeAt = time.gameTime + seconds;
  if (wait == RoutineWait::RealSeconds) promise.resumeAt = time.realTime + seconds;
}

}  // namespace engine
