#pragma once
// A bot's tuning, an asset under "config/ai/": the fighter values plus sight, hesitation before
// swinging at the player, the random blade bonus and the loot it drops.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/GenerateObjInfo.h"
#include "game/combat/fighter/CharacterConfig.h"

namespace game {

class AIConfig final : public CharacterConfig {
 public:
  // Units added to the weapon's reach at set-up.
  float VisibilityDistance() const { return _visibilityDistance; }
  // Seconds.
  float MinDelayAttack() const { return _minDelayAttack; }
  float MaxDelayAttack() const { return _maxDelayAttack; }
  float MinAddBaseSizeWeapon() const { return _minAddBaseSizeWeapon; }
  float MaxAddBaseSizeWeapon() const { return _maxAddBaseSizeWeapon; }
  // Dropped at a death by a hit or a blast.
  const std::vector<GenerateObjInfo>& GeneratedObjects() const { return _generatedObjects; }

  friend void from_json(const nlohmann::json& json, AIConfig& config);

 private:
  float _visibilityDistance = 3;
  float _minDelayAttack = 0.5f;
  float _maxDelayAttack = 1;
  float _minAddBaseSizeWeapon = 0;
  float _maxAddBaseSizeWeapon = 0;
  std::vector<GenerateObjInfo> _generatedObjects;
};

}  // namespace game
