#pragma once
// A coin. Dropped, it hops one unit sideways in an arc to the ground; the player's fighter
// collects it by touching its trigger, and its InfoDamage amount is the coins it pays.

#include <glm/vec3.hpp>

#include "game/arena/obstacles/WorldObstacleAnim.h"

namespace game {

class WorldObstacleMoney final : public WorldObstacleAnim {
 public:
  // World height at which a coin rests on the island.
  static constexpr float GroundHeight = 0.06541634f;
  // Horizontal hop speed, units per second of game time.
  static constexpr float HopSpeed = 1;

  // Starts the hop from where the coin is.
  void Init();

  bool IsHopping() const { return _go; }
  const glm::vec3& Target() const { return _target; }
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }

 protected:
  void Update() override;

 private:
  glm::vec3 _target{0.0f};
  glm::vec3 _startPos{0.0f};
  glm::vec3 _nextPos{0.0f};
  float _height = 2;
  bool _go = false;
};

}  // namespace game
