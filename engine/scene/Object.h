#pragma once
// Base of everything that lives in a scene (objects and components). It carries the liveness
// token that Ref<T> watches: the token dies when the object is actually deleted, at the end of
// the frame in which it was destroyed.

#include <cstdint>
#include <memory>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the whole run; never reused.
  uint64_t InstanceId() const { return _instanceId; }
  std::weak_ptr<const void> LifeToken() const { return _life; }
  // Destroy() was called; the object still works until the end of the frame.
  bool IsDestroyRequested() const { return _destroyRequested; }

 protected:
  void MarkDestroyRequested() { _destroyRequested = true; }

 private:
  std::shared_ptr<const void> _life;
  uint64_t _instanceId;
  bool _destroyRequested = false;
};

}  // namespace engine
