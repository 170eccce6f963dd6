/*
 * Runs the game loop and takes components from Awake through to deletion. Hooks run while lists
 * are being walked, so what they ask for is queued: EndConstruction wakes components and queues
 * their starts, RunPendingStarts starts them ahead of the next fixed step or Update, and
 * FlushDestroys deletes what RequestDestroy collected once the frame is drawn. The queues hold
 * Refs, checked before use because the target may have been deleted meanwhile. Loops that call
 * hooks go by index, since a hook may append to the list being walked.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Each engine saves the previous value when built and puts it back when destroyed, so engines that
// overlap must be destroyed in reverse order of creation.
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : _clock(std::move(clock)), _input(std::make_unique<Input>()), _previousCurrent(current) {
  // Set before the scene manager is made, so code that runs during its construction already finds
  // this engine and a started clock.
  current = this;
  _startClock = _lastClock = _clock->Now();
  _scenes = std::make_unique<SceneManager>(*this);
}

// Systems are shut down while the scenes still exist but freed only after them, so OnDestroy hooks
// can still reach a system. They are freed newest first, and `current` is restored last because
// the hooks may call Current().
Engine::~Engine() {
  for (auto& system : _systems) system->Shutdown();
  _scenes->DestroyAll();
  _scenes.reset();
  while (!_systems.empty()) _systems.pop_back();
  current = _previousCurrent;
}

// Needs a living engine, as the pointer is not checked; TryCurrent returns null when there is
// none.
Engine& Engine::Current() { return *current; }

Engine* Engine::TryCurrent() { return current; }

void Engine::Frame() {
  if (_clock->IsVirtual()) {
    _clock->Advance(1.0 / _time.PacedFrameRate());
  }
  BeginFrame();
  _scenes->AdvanceAsyncLoad();

  _fixedAccumulator += _time.deltaTime;
  // Time left over is carried to the next frame: with a fixed step of 0.02, a delta of 0.05 runs
  // two steps and keeps 0.01. The tolerance stops rounding from putting off a step that is due.
  // fixedDeltaTime must be positive or the loop would not end.
  while (_fixedAccumulator >= _time.fixedDeltaTime - 1e-9) {
    _fixedAccumulator -= _time.fixedDeltaTime;
    _time.fixedTime += _time.fixedDeltaTime;
    _time.inFixedStep = true;
    // Repeated in each step, so a component enabled during one step gets its Start before its
    // first FixedUpdate in the next.
    RunPendingStarts();
    ForEachActiveComponent(&Component::_withoutFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    ForEachSceneSystem([&](SceneSystem& system) { system.FixedStep(_time.fixedDeltaTime); });
    _time.inFixedStep = false;
  }

  RunPendingStarts();
  ForEachActiveComponent(&Component::_withoutUpdate, [](Component& c) { c.Update(); });
  RunDueInvokes();
  RunSystems(&SceneSystem::Update, &EngineSystem::Update);

  _routines.ResumeFrameWaiters(_time);

  ForEachActiveComponent(&Component::_withoutLateUpdate, [](Component& c) { c.LateUpdate(); });
  RunSystems(&SceneSystem::LateUpdate, &EngineSystem::LateUpdate);

  if (_renderer) _renderer->RenderFrame(*this);

  _routines.ResumeEndOfFrameWaiters(_time);

  // Deletion waits until here so that pointers taken earlier in the frame stay valid through
  // rendering and the end-of-frame routines.
  FlushDestroys();
  _scenes->ApplyPendingLoad();
  _input->EndFrame();
}

void Engine::BeginFrame() {
  const double now = _clock->Now();
  // A clock that steps back counts as no time passed, so deltas are never negative.
  const double realDelta = std::max(0.0, now - _lastClock);
  _lastClock = now;
  _time.realTime = now - _startClock;
  _time.realDeltaTime = static_cast<float>(realDelta);
  // The cap comes before the scale, and it also bounds how many fixed steps one frame can run.
  // With a cap of 0.25 and a scale of 0.5, a stall of 2 seconds gives 0.125 here, while
  // realDeltaTime stays 2.
  _time.deltaTime = static_cast<float>(std::min<double>(realDelta, _time.maximumDeltaTime) * _time.timeScale);
  _time.gameTime += _time.deltaTime;
  ++_time.frameCount;
}

void Engine::RunPendingStarts() {
  // Starts may create components that want a start in this same pass.
  for (size_t i = 0; i < _startQueue.size(); ++i) {
    Component* component = _startQueue[i].Get();
    // Skips components that were deleted, queued twice or disabled before their turn. The queue is
    // cleared below, so a disabled one starts only if it is queued again.
    if (!component || component->_started || !component->_enableCalled) continue;
    component->_started = true;
    component->Start();
  }
  _startQueue.clear();
}

template <class F>
void Engine::ForEachActiveComponent(bool Component::*without, F&& call) {
  _scenes->ForEachLoadedScene([&](Scene& scene) {
    // Components a hook creates start in a later pass, so the list made before it holds all that
    // this pass calls. Objects and components are deleted at the end of the frame; should a hook
    // delete one at once (a scene unloaded), the pass stops before it can reach freed memory.
    const std::vector<Component*>& candidates = scene.HookCandidates(without);
    const uint64_t removals = scene.Removals();
    for (size_t i = 0; i < candidates.size() && scene.Removals() == removals; ++i) {
      Component& component = *candidates[i];
      const GameObject& object = component.GetGameObject();
      // Gone to another scene, or switched off by an earlier hook of this pass.
      if (&object.GetScene() != &scene || !object.ActiveInHierarchy()) continue;
      // Read at the moment of the call, because an earlier hook of the pass may have disabled this
      // component.
      if (component._started && component._enableCalled && !(component.*without)) call(component);
    }
  });
}

template <class F>
void Engine::ForEachSceneSystem(F&& call) {
  // By index: a system may add another, which joins this same pass.
  _scenes->ForEachLoadedScene([&](Scene& scene) {
    for (size_t i = 0; i < scene.Systems().size(); ++i) call(*scene.Systems()[i]);
  });
}

void Engine::RunSystems(void (SceneSystem::*scenePhase)(), void (EngineSystem::*enginePhase)()) {
  ForEachSceneSystem([scenePhase](SceneSystem& system) { (system.*scenePhase)(); });
  // The size is read on each turn: a first call to System<S>() inside a phase appends a system,
  // which then joins that phase.
  for (size_t i = 0; i < _systems.size(); ++i) (_systems[i].get()->*enginePhase)();
}

// Unlike ForEachActiveComponent, this also reaches components that are disabled or not yet
// started, so quit and pause notices get to them too.
template <class F>
void Engine::ForEachAwokenComponent(F&& call) {
  _scenes->ForEachLoadedScene([&](Scene& scene) {
    scene.ForEachObject([&](GameObject& object) {
      for (size_t j = 0; j < object._components.size(); ++j) {
        if (object._components[j]->_awoken) call(*object._components[j]);
      }
    });
  });
}

void Engine::NotifyQuit() {
  ForEachAwokenComponent([](Component& component) { component.OnApplicationQuit(); });
}

void Engine::NotifyPause(bool paused) {
  ForEachAwokenComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::EndConstruction() {
  // Scopes nest, and only the outermost End wakes anything: a depth of 2 drops to 1 and returns.
  if (--_constructionDepth > 0) return;
  // Woken in the order they were added; a hook may add more, which are woken in turn.
  for (size_t i = 0; i < _awakeQueue.size(); ++i) {
    Component* component = _awakeQueue[i].Get();
    if (!component || component->_awoken) continue;
    GameObject& object = component->GetGameObject();
    // An inactive object's component leaves the queue without waking, and needs another QueueAwake
    // to be woken later.
    if (!object.ActiveInHierarchy()) continue;
    // Marked before the hook runs: a construction scope closed inside Awake walks this same queue
    // again and must not wake the component twice.
    component->_awoken = true;
    component->Awake();
    // Checked after Awake, which may itself have disabled the component or deactivated its object.
    if (component->_enabled && !component->_enableCalled && object.ActiveInHierarchy()) {
      component->_enableCalled = true;
      component->OnEnable();
      QueueStart(*component);
    }
  }
  _awakeQueue.clear();
}

void Engine::QueueAwake(Component& component) { _awakeQueue.emplace_back(&component); }

void Engine::QueueStart(Component& component) { _startQueue.emplace_back(&component); }

void Engine::RequestDestroy(GameObject& object) {
  // The mark covers the whole tree, so a later request for the same object or for one of its
  // children adds nothing; DestroyNow walks the subtree from the one queued root.
  if (object.IsDestroyRequested()) return;
  object.MarkDestroyRequestedTree();
  _destroyObjects.emplace_back(&object);
}

void Engine::RequestDestroy(Component& component) {
  if (component.IsDestroyRequested()) return;
  component.MarkDestroyRequested();
  _destroyComponents.emplace_back(&component);
}

void Engine::FlushDestroys() {
  // OnDestroy hooks may ask for more destroys; those go in the same flush.
  while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
    // The list is moved out first, so requests made by hooks go into a fresh list and are picked
    // up by the next turn of the outer loop.
    auto components = std::move(_destroyComponents);
    _destroyComponents.clear();
    for (auto& ref : components) {
      if (Component* component = ref.Get()) DestroyComponentNow(*component);
    }
    auto objects = std::move(_destroyObjects);
    _destroyObjects.clear();
    for (auto& ref : objects) {
      if (GameObject* object = ref.Get()) DestroyNow(*object);
    }
  }
  _scenes->ForEachLoadedScene([](Scene& scene) { scene.Compact(); });
}

// Works in three passes over the subtree: disable everything, call OnDestroy, then delete. Each
// OnDestroy therefore runs while the other objects of the tree still exist, unless a hook deleted
// them itself.
void Engine::DestroyNow(GameObject& root) {
  root.MarkDestroyRequestedTree();
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack{&root.GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(&t->GetGameObject());
    // Children are pushed in reverse so they pop in order: a root with children A and B gives
    // root, A, A's descendants, then B.
    for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
  }
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (auto& ref : refs) {
    GameObject* object = ref.Get();
    if (!object) continue;
    for (size_t j = 0; j < object->_components.size(); ++j) {
      Component& component = *object->_components[j];
      if (component._enableCalled) {
        component._enableCalled = false;
        component.OnDisable();
      }
      // Stopped before OnDestroy, so no routine or invoke of this component runs once it is gone.
      _routines.StopAll(component);
      CancelInvoke(component, nullptr);
    }
  }
  for (auto& ref : refs) {
    GameObject* object = ref.Get();
    if (!object) continue;
    for (size_t j = 0; j < object->_components.size(); ++j) {
      if (object->_components[j]->_awoken) object->_components[j]->OnDestroy();
    }
  }
  // Unlinks the root from a parent that survives, which would otherwise keep a child pointer to
  // deleted memory.
  if (GameObject* alive = refs.front().Get()) alive->GetTransform().DetachFromParent();
  // Children first, so no transform ever points at a deleted parent.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    if (GameObject* object = it->Get()) object->GetScene().DeleteObject(*object);
  }
}

void Engine::DestroyComponentNow(Component& component) {
  if (component._enableCalled) {
    component._enableCalled = false;
    component.OnDisable();
  }
  _routines.StopAll(component);
  CancelInvoke(component, nullptr);
  if (component._awoken) component.OnDestroy();
  GameObject& object = component.GetGameObject();
  // Erasing the owning pointer frees the component, so `component` must not be used below; the
  // object was fetched beforehand for that reason.
  std::erase_if(object._components, [&](const auto& c) { return c.get() == &component; });
  object.ForgetLookups();
  object.GetScene().ComponentsRemoved();
}

void Engine::ScheduleInvoke(const Component& owner, const std::string& name, double dueGameTime, std::function<void()> action) {
  _invokes.push_back({Ref<const Component>(&owner), name, dueGameTime, std::move(action)});
}

void Engine::CancelInvoke(const Component& owner, const std::string* name) {
  for (auto& invoke : _invokes) {
    // Only marks the entry, because an action running inside RunDueInvokes may call this while the
    // list is being walked. A null name cancels all of the owner's invokes.
    if (invoke.owner.Is(&owner) && (!name || invoke.name == *name)) invoke.cancelled = true;
  }
}

bool Engine::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(_invokes.begin(), _invokes.end(), [&](const PendingInvoke& invoke) {
    return !invoke.cancelled && invoke.owner.Is(&owner) && invoke.name == name;
  });
}

// Due actions run in the order they were scheduled, not by due time. One scheduled by an action
// with a time already reached runs in this same pass.
void Engine::RunDueInvokes() {
  for (size_t i = 0; i < _invokes.size(); ++i) {
    if (_invokes[i].cancelled || !_invokes[i].owner) continue;
    if (_time.gameTime < _invokes[i].dueGameTime) continue;
    // Marked before it runs, so it fires once, IsInvoking no longer reports it from inside its own
    // action, and the sweep below removes it.
    _invokes[i].cancelled = true;
    auto action = std::move(_invokes[i].action);  // the list may grow while it runs
    action();
  }
  std::erase_if(_invokes, [](const PendingInvoke& invoke) { return invoke.cancelled || !invoke.owner; });
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->GetGameObject().GetScene() : Engine::Current().Scenes().ActiveScene();
  return scene.CreateObject(std::move(name), parent);
}

void Destroy(GameObject* object) {
  if (object) Engine::Current().RequestDestroy(*object);
}

void Destroy(Component* component) {
  if (component) Engine::Current().RequestDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Starts from the root even when given a child, so a tree is never split between two scenes.
  GameObject& root = object->GetTransform().Root().GetGameObject();
  Scene& persistent = Engine::Current().Scenes().PersistentScene();
  if (&root.GetScene() == &persistent) return;
  std::vector<Transform*> stack{&root.GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject& member = t->GetGameObject();
    // Ownership passes from the old scene to the persistent one. `_scene` changes only afterwards,
    // since GetScene() must still name the old owner here. ForEachActiveComponent skips objects
    // moved this way during its pass.
    persistent.Adopt(member.GetScene().Release(member));
    member._scene = &persistent;
    for (Transform* child : t->Children()) stack.push_back(child);
  }
}

GameObject* FindGameObject(std::string_view name, bool includeInactive) {
  GameObject* found = nullptr;
  Engine::Current().Scenes().ForEachLoadedScene([&](Scene& scene) {
    // The walk cannot be stopped early, so the check keeps the first match.
    if (!found) found = scene.Find(name, includeInactive);
  });
  return found;
}

}  // namespace engine
