#pragma once
// Wandering: the bot walks to random navigation-mesh points within a radius of the island's
// centre, picking the next one when it arrives. The radius is measured on the island: a level's
// island is its template scaled to the level's size, and the bots roam the same share of it.

#include <glm/vec3.hpp>

#include "game/combat/ai/NavigatingState.h"

namespace engine {
class Transform;
}

namespace game {

class MoveState final : public NavigatingState {
 public:
  MoveState() : NavigatingState(EnemyStateType::Move) {}

  // Also takes the wander centre: the arena builder's island.
  void Init(CharacterMove* characterMove);
  // Wander radius on the island at scale 1, set on the template.
  void SetMaxDistance(float maxDistance) { _maxDistance = maxDistance; }
  float MaxDistance() const { return _maxDistance; }
  const glm::vec3& Target() const { return _target; }

  void OnStart() override;
  void Pause() override;

  // A uniformly random point of the ball around `center`, moved to the nearest mesh point within
  // `maxDistance`; when none is that near, the mesh point nearest the centre, else the bot's place.
  glm::vec3 GetRandomPoint(const glm::vec3& center, float maxDistance) const;

 protected:
  void Update() override;

 private:
  glm::vec3 Center() const;
  float WanderRadius() const;
  bool HasArrived() const;

  float _maxDistance = 8;
  engine::Transform* _centerPoinTransform = nullptr;  // the island; lives as long as the level
  glm::vec3 _target{0.0f};
};

}  // namespace game
