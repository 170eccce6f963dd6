#pragma once
// A named node of a scene: a transform, an active flag, a layer and components.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene& GetScene() const { return *_scene; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Deactivating calls OnDisable on the enabled components of this object and its descendants and
  // stops their routines; activating wakes and enables them.
  void SetActive(bool active);

  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // The first component of type T (or implementing T), or nullptr.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object and then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject* object);

  void AttachComponent(Component& component);
  void OnParentChanged(Transform* oldParent);
  void RefreshActiveInHierarchy();
  void ActivateComponents();
  void DeactivateComponents();
  int RootSiblingIndex() const;
  void MarkDestroyRequestedTree();

  template <class T, class F>
  static bool VisitTree(const GameObject& object, bool includeInactive, bool isRoot, F&& visit);
  // Called whenever the component list changes.
  void ForgetLookups() { _lookups.clear(); }

  // GetComponent's answers by the type asked for, kept until the component list changes. Asking
  // by an interface costs a cross-cast per component, and hit handlers and perception ask the
  // same objects the same question many times a frame.
  struct Lookup {
    const std::type_info* type;
    void* found;  // the component as the type asked for, or nullptr
  };

  Scene* _scene;
  std::string _name;
  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  mutable std::vector<Lookup> _lookups;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  raw->_gameObject = this;
  _components.push_back(std::move(component));
  ForgetLookups();
  AttachComponent(*raw);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  using Plain = std::remove_cv_t<T>;
  const std::type_info* type = &typeid(Plain);
  for (const Lookup& lookup : _lookups) {
    if (lookup.type == type) return static_cast<Plain*>(lookup.found);
  }
  Plain* found = nullptr;
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<Plain*>(component.get())) {
      found = match;
      break;
    }
  }
  _lookups.push_back({type, found});
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T, class F>
bool GameObject::VisitTree(const GameObject& object, bool includeInactive, bool isRoot, F&& visit) {
  // The object asked directly is searched even when inactive.
  if (!isRoot && !includeInactive && !object._activeInHierarchy) return false;
  for (const auto& component : object._components) {
    if (auto* match = dynamic_cast<T*>(component.get())) {
      if (visit(match)) return true;
    }
  }
  for (const Transform* child : object._transform.Children()) {
    if (VisitTree<T>(child->GetGameObject(), includeInactive, false, visit)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitTree<T>(*this, includeInactive, true, [&](T* match) {
    found = match;
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitTree<T>(*this, includeInactive, true, [&](T* match) {
    found.push_back(match);
    return false;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t; t = t->Parent()) {
    if (T* match = t->GetGameObject().GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace engine
