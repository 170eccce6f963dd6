/*
 * Keeps an agent's settings and destination and hands them to the scene's crowd. Enabling cleans
 * the settings and lists the agent with the NavMesh, disabling parks it, and destroying it gives
 * up its slot. Setters store their value first, so it is kept even when the scene has no
 * navigation mesh system to pass it to.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavMeshImpl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

using detail::NavCrowd;

namespace {
// NaN fails the comparison too, so it also becomes 0 with a warning.
float NonNegative(float value, const char* what, const NavMeshAgent& agent) {
  if (value >= 0) return value;
  Log::Warning(std::string("NavMeshAgent on ") + agent.GetGameObject().Name() + ": " + what + " " + std::to_string(value) +
               " is negative; using 0");
  return 0.0f;
}
}  // namespace

NavMeshAgent::NavMeshAgent(const AgentDef& def) : _def(def) {}

// Looked up on each call, not cached; null when the scene has no NavMesh system.
NavCrowd* NavMeshAgent::Crowd() const {
  NavMesh* mesh = GetGameObject().GetScene().FindSystem<NavMesh>();
  return mesh ? &mesh->_impl->crowd : nullptr;
}

// The constructor stores its settings unchecked, so they are cleaned here, before AddAgent can
// place the agent with them. A radius of -1 becomes 0 and is then raised to 0.01.
void NavMeshAgent::OnEnable() {
  _def.radius = std::max(NonNegative(_def.radius, "radius", *this), 0.01f);
  _def.height = std::max(NonNegative(_def.height, "height", *this), 0.01f);
  _def.speed = NonNegative(_def.speed, "speed", *this);
  _def.acceleration = NonNegative(_def.acceleration, "acceleration", *this);
  _def.stoppingDistance = NonNegative(_def.stoppingDistance, "stopping distance", *this);
  GetGameObject().GetScene().System<NavMesh>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  if (NavMesh* mesh = GetGameObject().GetScene().FindSystem<NavMesh>()) mesh->RemoveAgent(*this);
}

void NavMeshAgent::OnDestroy() {
  if (NavMesh* mesh = GetGameObject().GetScene().FindSystem<NavMesh>()) mesh->ForgetAgent(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  NavCrowd* crowd = Crowd();
  // Walking states give their destination every frame. Asking again for the one the agent is
  // already walking to would plan its path anew and make the crowd look for its walls again,
  // every frame, for every bot.
  if (_hasTarget && target == _destination && crowd && crowd->IsMovingTo(*this, target)) return true;
  _destination = target;
  _hasTarget = true;
  // On false the target stays stored, so HasPath is true even though no move was accepted.
  return crowd && crowd->RequestMove(*this, target);
}

void NavMeshAgent::ResetPath() {
  _hasTarget = false;
  _destination = GetTransform().Position();
  if (NavCrowd* crowd = Crowd()) crowd->ResetMove(*this);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  NavCrowd* crowd = Crowd();
  if (!crowd || !IsActiveAndEnabled()) return false;
  // The old slot is given up first, so if placing fails the agent ends up off the mesh, not back
  // where it was.
  crowd->Remove(*this);
  return crowd->Place(*this, position);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (stopped == _stopped) return;
  _stopped = stopped;
  ParametersChanged();
}

float NavMeshAgent::RemainingDistance() const {
  NavCrowd* crowd = Crowd();
  // Also 0 without a crowd, so 0 alone does not prove arrival.
  return crowd ? crowd->RemainingDistance(*this) : 0.0f;
}

void NavMeshAgent::SetSpeed(float speed) {
  _def.speed = NonNegative(speed, "speed", *this);
  ParametersChanged();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) { _def.angularSpeed = degreesPerSecond; }

void NavMeshAgent::SetAcceleration(float acceleration) {
  _def.acceleration = NonNegative(acceleration, "acceleration", *this);
  ParametersChanged();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
  // Only stored, without the push to the crowd that speed, acceleration, radius and height get.
  _def.stoppingDistance = NonNegative(distance, "stopping distance", *this);
}

void NavMeshAgent::SetRadius(float radius) {
  _def.radius = std::max(NonNegative(radius, "radius", *this), 0.01f);
  ParametersChanged();
}

void NavMeshAgent::SetHeight(float height) {
  _def.height = std::max(NonNegative(height, "height", *this), 0.01f);
  ParametersChanged();
}

void NavMeshAgent::ParametersChanged() {
  if (NavCrowd* crowd = Crowd()) crowd->ApplyParameters(*this);
}

}  // namespace engine
