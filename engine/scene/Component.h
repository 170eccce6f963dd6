#pragma once
// A behaviour attached to a game object. The engine calls its hooks in this order: Awake once when
// its object is first active, OnEnable whenever it becomes enabled and active, Start before its
// first Update, then FixedUpdate, Update and LateUpdate every frame while enabled and active,
// OnDisable when it stops being so, and OnDestroy once when destroyed (if it was ever awake).

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component (see Routine.h). Nothing starts on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Calls `action` after `delay` seconds of game time, under `name`; CancelInvoke(name) drops it.
  void Invoke(const std::string& name, float delay, std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // These three do nothing here; the first call of one marks the component as not having it, and
  // the frame loop stops calling it (most components have none of them). An override that calls
  // the base version would be skipped in the same way: call none of these three from an override.
  virtual void FixedUpdate() { MarkWithout(_withoutFixedUpdate); }
  virtual void Update() { MarkWithout(_withoutUpdate); }
  virtual void LateUpdate() { MarkWithout(_withoutLateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationQuit() {}
  // The window lost (true) or regained (false) the focus; the game pauses meanwhile.
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class ComponentEvents;

  // Found without a hook: the scene's passes leave it out from then on.
  void MarkWithout(bool& without);

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not run since
  bool _withoutFixedUpdate = false;
  bool _withoutUpdate = false;
  bool _withoutLateUpdate = false;
};

// Delivers engine events to components from engine modules (physics contacts, app focus).
class ComponentEvents {
 public:
  static void TriggerEnter(Component& component, Collider& other) { component.OnTriggerEnter(other); }
  static void TriggerExit(Component& component, Collider& other) { component.OnTriggerExit(other); }
};

}  // namespace engine
