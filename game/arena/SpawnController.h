#pragma once
// The arena builder: lays out the island, its obstacles, coins and fighters for a level.

#include "engine/scene/Component.h"

namespace game {

struct LevelConfig;
struct WorldConfig;
struct ObjectsConfig;

class SpawnController final : public engine::Component {
 public:
  void Init(const LevelConfig* levelConfig, const WorldConfig* worldConfig, const ObjectsConfig* objectsConfig,
            int idLevel) {
    _levelConfig = levelConfig;
    _worldConfig = worldConfig;
    _objectsConfig = objectsConfig;
    _idLevel = idLevel;
  }
  int IdLevel() const { return _idLevel; }
  // The coins the win screen pays for the current level.
  int RewardLevel() const { return _rewardLevel; }
  void SetRewardLevel(int reward) { _rewardLevel = reward; }

 private:
  const LevelConfig* _levelConfig = nullptr;
  const WorldConfig* _worldConfig = nullptr;
  const ObjectsConfig* _objectsConfig = nullptr;
  int _idLevel = 0;
  int _rewardLevel = 0;
};

}  // namespace game
