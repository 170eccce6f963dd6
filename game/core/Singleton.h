#pragma once
// Base of every scene-wide service component: `Instance()` finds the one live service in the
// loaded scenes, or builds it (from its template, else as an empty object named after its
// qualified type name). A service that overrides OnEnable or OnDisable calls the base's.

#include <string>
#include <typeindex>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "game/core/TemplateAttribute.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance();
  // Replaces the cached instance (the screen manager registers itself this way).
  static void SetInstance(T* instance) { Cached() = instance; }
  // True when a live instance is cached; never creates one.
  static bool IsAwake() { return static_cast<bool>(Cached()); }
  // Shows the instance and, when given a parent, moves it there keeping its world position.
  static void Activate(engine::GameObject* parent);

  // Moves this object under the root object of that name (created when missing).
  void SetParent(const char* parentName);
  void CloseWindowAndDestroy() { engine::Destroy(&GetGameObject()); }

  // Raised when a service of this type is enabled or disabled.
  static engine::Event<bool, std::type_index>& ActivationChangedWithType() {
    static engine::Event<bool, std::type_index> event;
    return event;
  }
  static engine::Event<bool>& ActivationChanged() {
    static engine::Event<bool> event;
    return event;
  }

 protected:
  void OnEnable() override { RaiseActivation(true); }
  void OnDisable() override { RaiseActivation(false); }
  void OnApplicationQuit() override { Cached() = nullptr; }

 private:
  static engine::Ref<T>& Cached() {
    static engine::Ref<T> instance;
    return instance;
  }
  static T* FindLoaded();
  static engine::GameObject* FindOrBuildObject();
  static void RaiseActivation(bool enabled);
};

template <class T>
T& Singleton<T>::Instance() {
  if (T* cached = Cached().Get()) return *cached;
  if (T* found = FindLoaded()) {
    Cached() = found;
    return *found;
  }
  engine::GameObject* object = FindOrBuildObject();
  T* service = object->GetComponent<T>();
  if (!service) service = object->AddComponent<T>();
  Cached() = service;
  return *service;
}

template <class T>
T* Singleton<T>::FindLoaded() {
  T* found = engine::FindObjectOfType<T>();
  if (!found) return nullptr;
  const int count = engine::CountObjectsOfType<T>();
  if (count > 1) {
    // A broken scene; the first service found carries on rather than taking the frame down.
    engine::Log::Error("Too many (" + std::to_string(count) + ") prefab singletons of type: " + engine::ShortTypeName<T>());
  }
  return found;
}

template <class T>
engine::GameObject* Singleton<T>::FindOrBuildObject() {
  const std::string name = engine::QualifiedTypeName<T>();
  if (engine::GameObject* object = engine::FindGameObject(name)) return object;
  if (engine::GameObject* object = engine::FindGameObject(name + "(Clone)")) return object;
  if constexpr (HasTemplateAttribute<T>) {
    const std::string templateName = T::Template.Name.empty() ? name : std::string(T::Template.Name);
    if (engine::Templates::Exists(templateName)) {
      if (engine::GameObject* object = engine::Templates::Instantiate(templateName)) return object;
    }
  }
  return engine::CreateGameObject(name);
}

template <class T>
void Singleton<T>::Activate(engine::GameObject* parent) {
  T& service = Instance();
  service.GetGameObject().SetActive(true);
  if (parent) service.GetTransform().SetParent(&parent->GetTransform(), true);
}

template <class T>
void Singleton<T>::SetParent(const char* parentName) {
  if (!parentName) return;
  engine::GameObject* parent = engine::FindGameObject(parentName);
  if (!parent) parent = engine::CreateGameObject(parentName);
  GetTransform().SetParent(&parent->GetTransform(), false);
}

template <class T>
void Singleton<T>::RaiseActivation(bool enabled) {
  ActivationChangedWithType().Invoke(enabled, std::type_index(typeid(T)));
  ActivationChanged().Invoke(enabled);
}

}  // namespace game
