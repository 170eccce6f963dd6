#include "engine/time/DelayedCalls.h"

#include "engine/Engine.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {
constexpr const char* RunnerObjectName = "DelayedCalls";

DelayedCallRunner& Runner() {
  static Ref<DelayedCallRunner> runner;
  if (DelayedCallRunner* alive = runner.Get(); alive && !alive->IsDestroyRequested()) return *alive;
  GameObject* object = CreateGameObject(RunnerObjectName);
  DelayedCallRunner* created = object->AddComponent<DelayedCallRunner>();
  runner = created;
  return *created;
}
}  // namespace

void InvokeDelayed(std::function<void()> action, float delaySeconds) { Runner().Schedule(std::move(action), delaySeconds); }

void DelayedCallRunner::Schedule(std::function<void()> action, float delaySeconds) {
  if (!action) return;
  _incoming.push_back({std::move(action), Engine::Current().RealtimeSinceStartup() + delaySeconds});
}

void DelayedCallRunner::Update() {
  for (auto& call : _incoming) _waiting.push_back(std::move(call));
  _incoming.clear();

  const double now = Engine::Current().RealtimeSinceStartup();
  // Due calls leave the waiting set before any runs, so one that schedules another (or
  // destroys this runner's scene) cannot disturb the walk.
  _due.clear();
  std::erase_if(_waiting, [&](Call& call) {
    if (call.dueTime > now) return false;
    _due.push_back(std::move(call));
    return true;
  });
  for (auto& call : _due) call.action();
  _due.clear();
}

}  // namespace engine
