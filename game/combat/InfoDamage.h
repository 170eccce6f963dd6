#pragma once
// What a hit on a damage receiver hands back to the attacker: the receiver's kind and a
// kind-specific amount (the coins a pickup pays). Authored once per receiver, never changed.

#include "game/combat/TypeObject.h"

namespace game {

class InfoDamage {
 public:
  InfoDamage() = default;
  explicit InfoDamage(game::TypeObject typeObject, float addHelperValue = 0)
      : _typeObject(typeObject), _addHelperValue(addHelperValue) {}

  game::TypeObject TypeObject() const { return _typeObject; }
  float AddHelperValue() const { return _addHelperValue; }

 private:
  game::TypeObject _typeObject = game::TypeObject::None;
  float _addHelperValue = 0;
};

}  // namespace game
