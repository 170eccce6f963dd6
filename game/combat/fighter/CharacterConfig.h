#pragma once
// A fighter's tuning: colours, speeds, spawn protection and what each kill gives. The base of
// the player's and the bots' configuration assets.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game {

class CharacterConfig {
 public:
  virtual ~CharacterConfig() = default;

  const engine::Color& BaseColor() const { return _baseColor; }
  const engine::Color& EmissionColor() const { return _emissionColor; }
  // Units per second.
  float MoveSpeed() const { return _moveSpeed; }
  // Degrees per second; the bots' navigation agent turns at it.
  float RotateSpeed() const { return _rotateSpeed; }
  // Seconds of protection counted from the moment the round is played.
  float TimeSpawnImmortality() const { return _timeSpawnImmortality; }
  TypeWeaponEnum BaseWeapon() const { return _baseWeapon; }
  // Blade size gained per kill.
  float AddSizeWeapon() const { return _addSizeWeapon; }
  // Ultimate charge gained per kill, in points of a full charge of 100.
  float AddUltimate() const { return _addUltimate; }

  friend void from_json(const nlohmann::json& json, CharacterConfig& config);

 private:
  engine::Color _baseColor = engine::Colors::White;
  engine::Color _emissionColor = engine::Colors::Black;
  float _moveSpeed = 5;
  float _rotateSpeed = 720;
  float _timeSpawnImmortality = 2;
  TypeWeaponEnum _baseWeapon = TypeWeaponEnum::Random;
  float _addSizeWeapon = 0.1f;
  float _addUltimate = 34;
};

}  // namespace game
