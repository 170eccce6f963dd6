#pragma once
// A scene: the objects of one level of the game (or the objects kept across scene loads), and
// the per-scene systems (a physics world, a navigation mesh) that live and die with it.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Engine;

// A per-scene service that takes part in the frame (see Engine::Frame for the order).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  virtual void Update() {}
  virtual void LateUpdate() {}
};

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  Engine& GetEngine() const { return _engine; }

  // A new object at the scene root, or under `parent` (which must belong to this scene).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  // The first active object with that name (all objects when includeInactive).
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const;
  std::vector<GameObject*> RootObjects() const;
  size_t ObjectCount() const;
  // Counts re-parentings of this scene's objects, so systems that cache who is under whom (which
  // rigid body a collider belongs to) know when to look again.
  uint64_t HierarchyVersion() const { return _hierarchyVersion; }

  // The scene's system of type S, created on first use; destroyed after the scene's objects.
  template <class S>
  S& System();
  template <class S>
  S* FindSystem() const;
  const std::vector<std::unique_ptr<SceneSystem>>& Systems() const { return _systems; }

  // Visits live objects in creation order; objects created meanwhile are visited too.
  template <class F>
  void ForEachObject(F&& visit) const;

 private:
  friend class Component;
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject* object);

  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void DeleteObject(GameObject& object);
  void Compact();
  void DestroyEverything();

  // The components that may have a per-frame hook, in the order the frame's passes visit them
  // (objects in scene order, each one's components in order), for the hook `without` marks. Most
  // objects have no hook at all, and a pass over every object of a crowded round cost more than
  // the hooks it called. Made again once the scene's objects or their components have changed.
  const std::vector<Component*>& HookCandidates(bool Component::*without);
  // Objects or components added, an object gone to another scene, a component found without one
  // of the hooks.
  void HooksChanged() { ++_structureVersion; }
  // Also counts the deletions, which a pass over the hook list must not outlive.
  void ComponentsRemoved() {
    ++_structureVersion;
    ++_removals;
  }
  uint64_t Removals() const { return _removals; }

  Engine& _engine;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;  // null slots are compacted at frame end
  std::vector<std::unique_ptr<SceneSystem>> _systems;
  std::vector<std::type_index> _systemTypes;
  uint64_t _hierarchyVersion = 0;
  uint64_t _structureVersion = 0;  // see HooksChanged
  uint64_t _removals = 0;
  uint64_t _hooksVersion = ~uint64_t{0};  // the structure the hook lists were made for
  std::vector<Component*> _fixedUpdateHooks;
  std::vector<Component*> _updateHooks;
  std::vector<Component*> _lateUpdateHooks;
};

template <class F>
void Scene::ForEachObject(F&& visit) const {
  for (size_t i = 0; i < _objects.size(); ++i) {
    if (GameObject* object = _objects[i].get()) visit(*object);
  }
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (size_t i = 0; i < _objects.size(); ++i) {
    GameObject* object = _objects[i].get();
    if (!object || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
  for (size_t i = 0; i < _objects.size(); ++i) {
    GameObject* object = _objects[i].get();
    if (!object || (!includeInactive && !object->ActiveInHierarchy())) continue;
    // Asked every frame over every object: the object's cached answer skips those without one
    // (nearly all) without a cast.
    if (!object->GetComponent<T>()) continue;
    for (const auto& component : object->Components()) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
}

template <class S>
S& Scene::System() {
  if (S* existing = FindSystem<S>()) return *existing;
  auto system = std::make_unique<S>(*this);
  S* raw = system.get();
  _systems.push_back(std::move(system));
  _systemTypes.emplace_back(typeid(S));
  return *raw;
}

template <class S>
S* Scene::FindSystem() const {
  for (size_t i = 0; i < _systems.size(); ++i) {
    if (_systemTypes[i] == std::type_index(typeid(S))) return static_cast<S*>(_systems[i].get());
  }
  return nullptr;
}

}  // namespace engine
