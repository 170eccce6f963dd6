#pragma once
// Base of every collider: a volume on an object that either blocks (solid) or only reports what
// enters it (trigger). A collider belongs to the nearest enabled Rigidbody on its object or above
// it; without one it is static, and follows its transform when code moves it. Disabling it (or
// deactivating or destroying its object) takes it out of the world and ends its trigger contacts
// with exit events.
//
// Trigger events go to the enabled components of both objects of a pair (OnTriggerEnter/Exit),
// once per pair when contact starts and once when it ends, after the physics step. An object whose
// destruction was asked for receives none, not even the exits of its own colliders. A collider
// disabled by a handler reports none of the contacts of that step that were not delivered yet.

#include <memory>

#include "engine/geometry/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
class PhysicsAccess;
}  // namespace detail

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  const PhysicsMaterial& Material() const { return _material; }
  void SetMaterial(const PhysicsMaterial& material);
  const glm::vec3& Center() const { return _shape.center; }
  void SetCenter(const glm::vec3& center);
  const ColliderShape& Shape() const { return _shape; }

  // The body this collider moves with, or nullptr for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // The world box around the volume as the physics world last placed it (at the transform when
  // it is not in a world yet).
  Bounds GetBounds() const;

 protected:
  Collider(ColliderShape::Kind kind, const glm::vec3& center);
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses edit their volume through this; the world rebuilds the shape before its next use.
  ColliderShape& EditShape();

 private:
  friend class PhysicsWorld;
  friend class detail::PhysicsAccess;

  ColliderShape _shape;
  PhysicsMaterial _material;
  bool _isTrigger = false;
  PhysicsWorld* _world = nullptr;  // set while registered
  std::unique_ptr<detail::ColliderState> _state;
};

}  // namespace engine
