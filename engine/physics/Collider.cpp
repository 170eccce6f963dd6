/*
 * Ties a collider component to the physics world of its scene. Enabling registers it and disabling
 * takes it out; in between, the setters go through EditShape, which makes the world drop the old
 * placement before the new value is written. A collider can therefore be registered but not
 * placed, and the queries here handle that case separately.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/scene/GameObject.h"

namespace engine {

using detail::ColliderState;
using detail::FindOwningBody;
using detail::PhysicsAccess;
using detail::Placement;
using detail::ToGlm;

Collider::Collider(ColliderShape::Kind kind, const glm::vec3& center) : _state(std::make_unique<ColliderState>()) {
  _shape.kind = kind;
  _shape.center = center;
}

Collider::~Collider() {
  // Normally OnDisable already left the world; this covers objects deleted without hooks.
  if (_world) _world->Unregister(*this, false);
}

void Collider::OnEnable() {
  const int layer = GetGameObject().Layer();
  if (!IsPhysicsLayer(layer)) {
    Log::Error("Collider on '" + GetGameObject().Name() + "': layer " + std::to_string(layer) + " is outside 0.." +
               std::to_string(PhysicsLayerCount - 1) + "; it counts as layer 0");
  }
  GetGameObject().GetScene().System<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  if (_world) _world->Unregister(*this, true);
}

// Write through the reference at once: a later write through a kept one would not mark the shape
// dirty again.
ColliderShape& Collider::EditShape() {
  if (_world) {
    _world->ColliderChanged(*this);
  } else {
    _state->shapeDirty = true;
  }
  return _shape;
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  // Called before the flag changes, so the world removes the collider while its old role still
  // holds.
  EditShape();
  _isTrigger = isTrigger;
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  EditShape();
  _material = material;
}

void Collider::SetCenter(const glm::vec3& center) { EditShape().center = center; }

Rigidbody* Collider::AttachedRigidbody() const {
  const ColliderState& state = *_state;
  // The recorded body is used only while the collider is placed; otherwise the owner is looked up
  // afresh.
  if (state.placement != Placement::None) return state.body;
  return FindOwningBody(*this, _world);
}

Bounds Collider::GetBounds() const {
  const ColliderState& state = *_state;
  btTransform pose;
  if (state.placement == Placement::Standalone) {
    pose = state.object->getWorldTransform();
  } else if (state.placement == Placement::Compound) {
    pose = PhysicsAccess::State(*state.body).body.getWorldTransform() * state.local;
  } else {
    // Without a placement the box shrinks to a single point at the object's position.
    const glm::vec3 position = GetTransform().Position();
    return {position, position};
  }
  btVector3 min, max;
  state.shape->getAabb(pose, min, max);
  return {ToGlm(min), ToGlm(max)};
}

}  // namespace engine
