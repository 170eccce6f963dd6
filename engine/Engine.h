#pragma once
// The engine: owns the clocks, the scenes, the routines and the engine systems, and runs the
// frame. One frame, in this order:
//   1. platform events are already in the input state (the app feeds them before Frame);
//   2. fixed steps while accumulated game time allows: FixedUpdate on every component, then each
//      system's FixedStep (the physics step and its trigger events);
//   3. Update on every component, then invoked methods that are due, then each system's Update;
//   4. routines waiting on a frame, on seconds or on a condition;
//   5. LateUpdate on every component, then each system's LateUpdate;
//   6. rendering (nothing headless);
//   7. routines waiting for the end of the frame;
//   8. destroys that were asked for, then a scene load that was asked for; input edges cleared.
// Components of the persistent scene run before those of the active scene, in creation order.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

class Input;
class Renderer;

// An engine-wide service that takes part in the frame, like a scene system but kept for the run.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Called before scenes are destroyed at shutdown.
  virtual void Shutdown() {}
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running; there is one per process at a time (tests make one each).
  static Engine& Current();
  static Engine* TryCurrent();

  const TimeState& GetTime() const { return _time; }
  TimeState& GetTime() { return _time; }
  Clock& GetClock() { return *_clock; }
  double RealtimeSinceStartup() const { return _clock->Now() - _startClock; }
  SceneManager& Scenes() { return *_scenes; }
  RoutineScheduler& Routines() { return _routines; }
  Input& GetInput() { return *_input; }
  void SetRenderer(Renderer* renderer) { _renderer = renderer; }
  Renderer* GetRenderer() const { return _renderer; }

  // The engine system of type S, created on first use.
  template <class S>
  S& System();

  // Runs one frame. With a virtual clock the clock first advances by one frame at the target
  // frame rate (60 frames per second when none is set).
  void Frame();
  // Calls OnApplicationQuit on every component; the app then stops calling Frame.
  void NotifyQuit();
  // Calls OnApplicationPause on every component (window focus lost or regained).
  void NotifyPause(bool paused);

  // Objects built between Begin and End (scene builders, templates) wake together at the End,
  // so their Awake sees the whole tree with its references set.
  void BeginConstruction() { ++_constructionDepth; }
  void EndConstruction();
  bool IsConstructing() const { return _constructionDepth > 0; }

  // Internal hooks of the scene model.
  void QueueAwake(Component& component);
  void QueueStart(Component& component);
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Component& component);
  void ScheduleInvoke(const Component& owner, const std::string& name, double dueGameTime, std::function<void()> action);
  void CancelInvoke(const Component& owner, const std::string* name);
  bool IsInvoking(const Component& owner, const std::string& name) const;
  // Runs the disable and destroy hooks of the object and its subtree and deletes them now.
  void DestroyNow(GameObject& object);

 private:
  void BeginFrame();
  void RunPendingStarts();
  template <class F>
  void ForEachActiveComponent(bool Component::*without, F&& call);
  template <class F>
  void ForEachAwokenComponent(F&& call);
  template <class F>
  void ForEachSceneSystem(F&& call);
  // One phase of the scenes' systems, then the same phase of the engine's.
  void RunSystems(void (SceneSystem::*scenePhase)(), void (EngineSystem::*enginePhase)());
  void RunDueInvokes();
  void FlushDestroys();
  void DestroyComponentNow(Component& component);

  struct PendingInvoke {
    Ref<const Component> owner;
    std::string name;
    double dueGameTime;
    std::function<void()> action;
    bool cancelled = false;
  };

  std::unique_ptr<Clock> _clock;
  TimeState _time;
  double _startClock = 0;
  double _lastClock = 0;
  double _fixedAccumulator = 0;
  std::unique_ptr<Input> _input;
  RoutineScheduler _routines;
  std::unique_ptr<SceneManager> _scenes;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  std::vector<std::type_index> _systemTypes;
  Renderer* _renderer = nullptr;
  int _constructionDepth = 0;
  std::vector<Ref<Component>> _awakeQueue;
  std::vector<Ref<Component>> _startQueue;
  std::vector<Ref<GameObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  std::vector<PendingInvoke> _invokes;
  Engine* _previousCurrent = nullptr;
};

template <class S>
S& Engine::System() {
  for (size_t i = 0; i < _systems.size(); ++i) {
    if (_systemTypes[i] == std::type_index(typeid(S))) return static_cast<S&>(*_systems[i]);
  }
  auto system = std::make_unique<S>();
  S& raw = *system;
  _systems.push_back(std::move(system));
  _systemTypes.emplace_back(typeid(S));
  return raw;
}

// ---- The scene model as the game uses it ----

// A new object at the root of the active scene, or under `parent` (in the parent's scene).
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
// Destroys the object (with its children) or the component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Queries over the loaded scenes (the persistent one first).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Engine::Current().Scenes().ForEachLoadedScene([&](Scene& scene) {
    if (!found) found = scene.FindObjectOfType<T>(includeInactive);
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  Engine::Current().Scenes().ForEachLoadedScene([&](Scene& scene) { scene.FindObjectsOfType(found, includeInactive); });
  return found;
}

template <class T>
int CountObjectsOfType(bool includeInactive = false) {
  return static_cast<int>(FindObjectsOfType<T>(includeInactive).size());
}

GameObject* FindGameObject(std::string_view name, bool includeInactive = false);

// RAII form of Begin/EndConstruction.
class ConstructionScope {
 public:
  ConstructionScope() { Engine::Current().BeginConstruction(); }
  ~ConstructionScope() { Engine::Current().EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
