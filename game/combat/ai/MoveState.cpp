#include "game/combat/ai/MoveState.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ai/IBotSpawner.h"

namespace game {

namespace {

// How far from the centre a wander point may be looked for when the random candidate has no mesh
// point near it (a small island, a candidate in the sea).
constexpr float FallbackReach = 1000.0f;

}  // namespace

void MoveState::Init(CharacterMove* characterMove) {
  NavigatingState::Init(characterMove);
  const IBotSpawner* spawner = engine::FindObjectOfType<IBotSpawner>();
  _centerPoinTransform = spawner ? spawner->Island() : nullptr;
}

glm::vec3 MoveState::Center() const { return _centerPoinTransform ? _centerPoinTransform->Position() : glm::vec3(0.0f); }

// A fixed radius in world units would leave the rim of a small island unvisited and crowd every
// bot into the middle of a big one, where they cut each other down before the player arrives.
float MoveState::WanderRadius() const {
  return _centerPoinTransform ? _maxDistance * _centerPoinTransform->LossyScale().x : _maxDistance;
}

void MoveState::OnStart() {
  _target = GetRandomPoint(Center(), WanderRadius());
  NavigatingState::OnStart();
}

void MoveState::Pause() {
  _isPause = true;
  HaltAgent();
  StopMove();
}

glm::vec3 MoveState::GetRandomPoint(const glm::vec3& center, float maxDistance) const {
  const engine::NavMesh& mesh = GetGameObject().GetScene().System<engine::NavMesh>();
  const glm::vec3 candidate = center + engine::Random::InsideUnitSphere() * maxDistance;
  if (auto point = mesh.SamplePosition(candidate, maxDistance)) return *point;
  if (auto point = mesh.SamplePosition(center, FallbackReach)) return *point;
  return GetTransform().Position();
}

bool MoveState::HasArrived() const {
  const float stopping = _agent->StoppingDistance();
  if (glm::distance(GetTransform().Position(), _target) <= stopping) return true;
  // The path length also counts when the mesh sits a little off the target's height.
  return _agent->HasPath() && _agent->RemainingDistance() <= stopping;
}

void MoveState::Update() {
  if (_isPause || !IsAgentOnMesh()) return;
  _agent->SetDestination(_target);
  if (HasArrived()) _target = GetRandomPoint(Center(), WanderRadius());
}

}  // namespace game
