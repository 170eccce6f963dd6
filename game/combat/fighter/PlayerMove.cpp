/*
 * Steers a rigid body by velocity. Move compares the wanted velocity with the present one, adds a
 * bounded part of the difference, turns the body and raises OnMove or OnIdle. It works from the
 * direction stored last, so that has to be set before the step it should affect.
 */
#include "game/combat/fighter/PlayerMove.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

bool IsZero(const glm::vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void PlayerMove::Move() {
  if (!_rigidbody) return;
  const glm::vec3 flat = Flat(_moveDirection);
  // A zero vector has no direction and normalising it would give NaN, so it is passed through as a
  // wanted speed of zero, which brakes the body.
  _targetVelocity = IsZero(flat) ? flat : glm::normalize(flat) * _moveSpeed;

  const glm::vec3 velocity = _rigidbody->Velocity();
  glm::vec3 change = _targetVelocity - velocity;
  // With a limit of 1, a body at rest that wants 5 along x gains 1 in this step and needs five
  // such steps to get there. The vertical change is zeroed below, so falling goes on undisturbed.
  change.x = std::clamp(change.x, -_maxVelocityChange, _maxVelocityChange);
  change.z = std::clamp(change.z, -_maxVelocityChange, _maxVelocityChange);
  change.y = 0.0f;
  _rigidbody->AddForce(change, engine::ForceMode::VelocityChange);
  _rigidbody->SetAngularVelocity(glm::vec3(0.0f));

  if (!IsZero(_moveDirection)) {
    _rigidbody->SetRotation(engine::LookRotation(glm::normalize(_moveDirection)));
  }
  // The speed the last step left, before this change: a body pushed against a wall reads as at rest.
  if (glm::length(velocity) > RestSpeed && !IsZero(_moveDirection)) {
    OnMove.Invoke();
  } else {
    OnIdle.Invoke();
  }
}

void PlayerMove::StopMove() {
  if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
  // Clearing the direction too makes a later Move report idle instead of speeding the body up
  // again.
  _moveDirection = glm::vec3(0.0f);
}

void PlayerMove::StartMove() {
  if (!_rigidbody) return;
  _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
  _rigidbody->SetVelocity(glm::vec3(0.0f));
}

}  // namespace game
