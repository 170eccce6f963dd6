#pragma once
// A breakable object whose breaking is an animation: a bool parameter of its animator turns on.

#include <string>

#include "game/arena/obstacles/WorldObstacle.h"

namespace engine {
class Animator;
}

namespace game {

class WorldObstacleAnim : public WorldObstacle {
 public:
  static constexpr const char* DefaultDeathKey = "isDeath";

  // The animator lives in the obstacle's tree.
  void SetAnimator(engine::Animator* animator, std::string deathKey = DefaultDeathKey) {
    _animator = animator;
    _deathKey = std::move(deathKey);
  }

 protected:
  void Awake() override;
  void OnBreak() override;

 private:
  engine::Animator* _animator = nullptr;
  std::string _deathKey = DefaultDeathKey;
};

}  // namespace game
