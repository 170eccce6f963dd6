/*
 * Turns changes of a component's enabled flag into OnEnable and OnDisable calls, and passes its
 * routines and delayed calls to the current engine with the component as their owner. The
 * _enableCalled flag is shared with GameObject's activation code and pairs the two hooks, so
 * neither side repeats a call the other has made.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::MarkWithout(bool& without) {
  without = true;
  _gameObject->GetScene().HooksChanged();
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before Awake or on an inactive object only the flag changes; the object's activation reads it
  // later.
  if (!_awoken || !_gameObject->ActiveInHierarchy()) return;
  if (enabled && !_enableCalled) {
    // Set before the hook, so a SetEnabled(false) made inside OnEnable still reaches OnDisable.
    _enableCalled = true;
    OnEnable();
    if (!_started) Engine::Current().QueueStart(*this);
  } else if (!enabled && _enableCalled) {
    _enableCalled = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_gameObject->ActiveInHierarchy()) {
    Log::Error("Routine not started: the object '" + _gameObject->Name() + "' is inactive");
    return {};
  }
  return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) Engine::Current().Routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const { return Engine::Current().Routines().IsRunning(handle); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> action) {
  Engine& engine = Engine::Current();
  // The due time is absolute: at game time 10, a delay of 2.5 gives 12.5.
  engine.ScheduleInvoke(*this, name, engine.GetTime().gameTime + delay, std::move(action));
}

void Component::CancelInvoke(const std::string& name) { Engine::Current().CancelInvoke(*this, &name); }

void Component::CancelInvoke() { Engine::Current().CancelInvoke(*this, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return Engine::Current().IsInvoking(*this, name); }

}  // namespace engine
