#pragma once
// Anything a weapon or a bomb can hit: the fighters, breakable objects, bombs and coins.

#include <optional>
#include <span>

#include "game/combat/InfoDamage.h"
#include "game/combat/TypeObject.h"

namespace engine {
class Transform;
}

namespace game {

class IDamageReceiver;

// One other live fighter as a distance pass reports it.
struct SeenFighter {
  float distance = 0;
  IDamageReceiver* other = nullptr;
};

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
  // One whole pass of the registry: every other live fighter, in registration order. A receiver
  // that decides once per pass overrides it; by default each fighter is reported on its own.
  virtual void UpdateDistances(std::span<const SeenFighter> seen) {
    for (const SeenFighter& fighter : seen) UpdateDistance(fighter.distance, *fighter.other);
  }
};

}  // namespace game
