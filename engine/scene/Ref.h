#pragma once
// A weak reference to a scene object, a component, or an interface that one of them implements.
// It reads as empty once the object behind it has been deleted (destroyed and flushed at the end
// of the frame), so holders never touch freed memory. Raw owning pointers never leave the scene.

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // From an object that is itself the owner of its liveness (a component or game object).
  template <class U>
  requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U* object) : _ptr(object) {
    if (object) _life = object->LifeToken();
  }

  // From a pointer whose life ends with `owner` (an interface on a component, a plain part of one).
  Ref(T* pointer, const Object& owner) : _ptr(pointer), _life(owner.LifeToken()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _ptr(other._ptr), _life(other._life) {}

  T* Get() const { return _ptr && !_life.expired() ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Identity, not liveness: two refs to the same (even dead) object are equal.
  bool operator==(const Ref& other) const { return _ptr == other._ptr; }
  bool Is(const T* pointer) const { return _ptr == pointer && Get() != nullptr; }

  void Reset() {
    _ptr = nullptr;
    _life.reset();
  }

 private:
  template <class U>
  friend class Ref;

  T* _ptr = nullptr;
  std::weak_ptr<const void> _life;
};

// A Ref to an interface: alive as long as the object or component implementing it; a plain
// object that is neither never reads as gone, so it must outlive its registrations.
template <class T>
Ref<T> RefToInterface(T* pointer) {
  if (!pointer) return {};
  if (const auto* owner = dynamic_cast<const Object*>(pointer)) return Ref<T>(pointer, *owner);
  static const Object forever;
  return Ref<T>(pointer, forever);
}

}  // namespace engine
