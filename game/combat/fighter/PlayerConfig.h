#pragma once
// The player fighter's tuning, the asset "config/PlayerConfig": a fighter's configuration with
// the steering's grip and the blade's head start.

#include <nlohmann/json_fwd.hpp>

#include "game/combat/fighter/CharacterConfig.h"

namespace game {

struct PlayerConfig final : public CharacterConfig {
 public:
  static constexpr const char* AssetName = "config/PlayerConfig";

  // Largest change of each horizontal velocity component per physics step, units per second.
  float MaxVelocityChange() const { return _maxVelocityChange; }
  // Blade size bonus before upgrades.
  float AddBaseSizeWeapon() const { return _addBaseSizeWeapon; }

  friend void from_json(const nlohmann::json& json, PlayerConfig& config);

 private:
  float _maxVelocityChange = 1;
  float _addBaseSizeWeapon = 0;
};

}  // namespace game
