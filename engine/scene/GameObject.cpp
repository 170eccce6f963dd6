/*
 * Keeps each object's active state in step with its ancestors and runs the component hooks that
 * follow from a change. SetActive and a change of parent both lead to RefreshActiveInHierarchy,
 * which works out the new state, wakes or disables the object's own components and then descends
 * to the children. Hooks may change the same state while this runs, so flags are set before a hook
 * is called and read again after it.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() {
  // Components go first, while the transform they may look at still exists.
  ForgetLookups();
  _components.clear();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::AttachComponent(Component& component) {
  _scene->HooksChanged();
  if (!_activeInHierarchy) return;  // woken when the object is activated
  Engine& engine = _scene->GetEngine();
  if (engine.IsConstructing()) {
    engine.QueueAwake(component);
    return;
  }
  component._awoken = true;
  component.Awake();
  // Awake may have disabled the component, deactivated the object, asked for destruction or
  // already caused OnEnable through SetEnabled, so each is checked afresh.
  if (component._enabled && !component._enableCalled && _activeInHierarchy && !component.IsDestroyRequested()) {
    component._enableCalled = true;
    component.OnEnable();
    engine.QueueStart(component);
  }
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform.Parent();
  // The parent's flag must be up to date here, which is why an object stores its own before
  // visiting its children. With _activeSelf true under an inactive parent, the result is false.
  const bool active = _activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
  // Descendants depend on this object only through this flag, so an unchanged value ends the walk
  // here.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  if (active) {
    ActivateComponents();
  } else {
    DeactivateComponents();
  }
  // Children may change the list (a hook may re-parent): walk a copy.
  const std::vector<Transform*> children = _transform.Children();
  for (Transform* child : children) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::ActivateComponents() {
  Engine& engine = _scene->GetEngine();
  // Goes by index because a hook may add components and make the vector reallocate; the components
  // themselves do not move.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (!_activeInHierarchy) return;  // a hook deactivated us again
    if (engine.IsConstructing() && !component._awoken) {
      engine.QueueAwake(component);
      continue;
    }
    if (!component._awoken) {
      component._awoken = true;
      component.Awake();
    }
    if (component._enabled && !component._enableCalled && _activeInHierarchy) {
      component._enableCalled = true;
      component.OnEnable();
      if (!component._started) engine.QueueStart(component);
    }
  }
}

void GameObject::DeactivateComponents() {
  Engine& engine = _scene->GetEngine();
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component._enableCalled) {
      component._enableCalled = false;
      component.OnDisable();
    }
    // Done for disabled components too, since SetEnabled(false) leaves their routines running.
    engine.Routines().StopAll(component);
  }
}

void GameObject::OnParentChanged(Transform* /*oldParent*/) {
  if (const Transform* parent = _transform.Parent()) {
    Scene& parentScene = parent->GetGameObject().GetScene();
    if (&parentScene != _scene) {
      // The object (and its subtree) now belongs to the parent's scene.
      std::vector<GameObject*> subtree;
      std::vector<const Transform*> stack{&_transform};
      while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->GetGameObject());
        for (const Transform* child : t->Children()) stack.push_back(child);
      }
      // The subtree is collected first, then moved. Release has to go through the old _scene, so
      // the pointer changes only afterwards; the object keeps its address because only its owning
      // pointer moves.
      for (GameObject* object : subtree) {
        parentScene.Adopt(object->_scene->Release(*object));
        object->_scene = &parentScene;
      }
    }
  }
  ++_scene->_hierarchyVersion;
  RefreshActiveInHierarchy();
}

// Counts the roots that come before this object in scene order: with roots A, B and C, C gets 2.
// The visit cannot stop early, so `found` silences the rest. An object with a parent is never
// matched and gets the total number of roots.
int GameObject::RootSiblingIndex() const {
  int index = 0;
  bool found = false;
  _scene->ForEachObject([&](GameObject& object) {
    if (found || object._transform.Parent()) return;
    if (&object == this) {
      found = true;
      return;
    }
    ++index;
  });
  return index;
}

void GameObject::MarkDestroyRequestedTree() {
  MarkDestroyRequested();
  for (Transform* child : _transform.Children()) child->GetGameObject().MarkDestroyRequestedTree();
}

}  // namespace engine
