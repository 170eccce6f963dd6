#pragma once
// Anything a weapon or a bomb can hit: the fighters, breakable objects, bombs and coins.

#include <optional>

#include "game/combat/InfoDamage.h"
#include "game/combat/TypeObject.h"

namespace engine {
class Transform;
}

namespace game {

class IDamageReceiver {
 public:
  virtual ~IDamageReceiver() = default;

  // The kind of this receiver's own InfoDamage.
  virtual game::TypeObject GetTypeObject() const = 0;
  // Applies a hit (a fighter dies, an object breaks, a coin is collected) and returns this
  // receiver's InfoDamage; nothing when the hit is refused (protected, already dead).
  virtual std::optional<InfoDamage> GetDamage() = 0;
  // The receiver's own scene node.
  virtual engine::Transform& Node() const = 0;
  // True once the receiver can no longer be hit.
  virtual bool IsDead() const = 0;
  // The fighters registry reports the distance to another live fighter; only bots react.
  virtual void UpdateDistance(float distance, IDamageReceiver& otherReceiver) = 0;
};

}  // namespace game
