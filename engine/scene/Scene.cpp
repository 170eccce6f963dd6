/*
 * Owns a scene's objects and supplies the lists of components that the per-frame passes visit.
 * Taking an object out only empties its slot, so index-based walks keep their place, and Compact
 * drops the empty slots later. Changes to the objects or their components raise _structureVersion,
 * which HookCandidates compares with the version its lists were built for.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

Scene::~Scene() {
  _objects.clear();
  while (!_systems.empty()) _systems.pop_back();  // in reverse order of creation
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  _objects.push_back(std::move(object));
  HooksChanged();
  if (parent) raw->GetTransform().SetParent(parent, false);
  return raw;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  for (const auto& object : _objects) {
    if (object && object->Name() == name && (includeInactive || object->ActiveInHierarchy())) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : _objects) {
    if (object && !object->GetTransform().Parent()) roots.push_back(object.get());
  }
  return roots;
}

size_t Scene::ObjectCount() const {
  // Empty slots are left out: five slots with two released count as 3.
  return static_cast<size_t>(std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return o != nullptr; }));
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  if (!object) return;
  _objects.push_back(std::move(object));
  HooksChanged();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  for (auto& slot : _objects) {
    if (slot.get() != &object) continue;
    HooksChanged();          // to another scene: alive, but no longer this one's
    return std::move(slot);  // the slot stays null until Compact
  }
  return nullptr;
}

void Scene::DeleteObject(GameObject& object) {
  for (auto& slot : _objects) {
    if (slot.get() == &object) {
      // The hook lists hold raw pointers to this object's components, so the version moves on
      // before they die and the next HookCandidates call rebuilds the lists.
      ComponentsRemoved();
      slot.reset();
      return;
    }
  }
}

void Scene::Compact() {
  std::erase_if(_objects, [](const auto& object) { return object == nullptr; });
}

const std::vector<Component*>& Scene::HookCandidates(bool Component::*without) {
  // _hooksVersion starts with all bits set and _structureVersion at 0, so the first call builds.
  // Later, any number of changes between two calls costs one rebuild, and all three lists are made
  // together because they share this version.
  if (_hooksVersion != _structureVersion) {
    _hooksVersion = _structureVersion;
    _fixedUpdateHooks.clear();
    _updateHooks.clear();
    _lateUpdateHooks.clear();
    for (const auto& object : _objects) {
      if (!object) continue;
      for (const auto& component : object->_components) {
        // A new component enters all three lists and leaves one only after the base version of
        // that hook has run. Inactive and disabled components are listed too, so the caller has to
        // check for them.
        if (!component->_withoutFixedUpdate) _fixedUpdateHooks.push_back(component.get());
        if (!component->_withoutUpdate) _updateHooks.push_back(component.get());
        if (!component->_withoutLateUpdate) _lateUpdateHooks.push_back(component.get());
      }
    }
  }
  if (without == &Component::_withoutFixedUpdate) return _fixedUpdateHooks;
  if (without == &Component::_withoutUpdate) return _updateHooks;
  return _lateUpdateHooks;
}

void Scene::DestroyEverything() {
  // Hooks may create objects while the scene goes away; they go too.
  for (int pass = 0; pass < 16; ++pass) {
    const auto roots = RootObjects();
    if (roots.empty()) break;
    for (GameObject* root : roots) _engine.DestroyNow(*root);
    Compact();
  }
}

}  // namespace engine
