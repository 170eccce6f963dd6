#pragma once
// The player's fighter. Its controls, swing cycle, death and rebirth come with the player's own
// set-up; for now it registers as the player and records how the round ended.

#include "game/combat/Character.h"

namespace game {

class Player final : public Character {
 public:
  game::TypeObject GetTypeObject() const override { return game::TypeObject::Player; }
  std::optional<InfoDamage> GetDamage() override { return std::nullopt; }
  bool IsDead() const override { return _currentCharacterState == State::Death; }
  void UpdateDistance(float /*distance*/, IDamageReceiver& /*otherReceiver*/) override {}

  void OnRoundEnd(bool win) override { _lastRoundEnd = win ? 1 : 0; }
  void Reborn() { ++_rebornCount; }

  int LastRoundEnd() const { return _lastRoundEnd; }  // -1 before any, 0 lost, 1 won
  int RebornCount() const { return _rebornCount; }

 private:
  int _lastRoundEnd = -1;
  int _rebornCount = 0;
};

}  // namespace game
