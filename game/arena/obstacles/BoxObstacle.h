#pragma once
// A simpler breakable object: a hit only shrinks it to half its size, where it stays. It drops
// nothing.

#include <optional>

#include "engine/scene/Component.h"
#include "game/combat/IDamageReceiver.h"
#include "game/combat/InfoDamage.h"

namespace engine {
class Collider;
}

namespace game {

class BoxObstacle final : public engine::Component, public IDamageReceiver {
 public:
  static constexpr float BrokenScale = 0.5f;
  static constexpr float ShrinkSeconds = 0.5f;

  // The collider lives in the box's tree.
  void SetParts(engine::Collider* collider, const InfoDamage& infoDamage) {
    _collider = collider;
    _infoDamage = infoDamage;
  }

  game::TypeObject GetTypeObject() const override { return _infoDamage.TypeObject(); }
  std::optional<InfoDamage> GetDamage() override;
  engine::Transform& Node() const override { return GetTransform(); }
  bool IsDead() const override { return _isDeath; }
  void UpdateDistance(float /*distance*/, IDamageReceiver& /*otherReceiver*/) override {}

 protected:
  void Awake() override;

 private:
  engine::Collider* _collider = nullptr;
  InfoDamage _infoDamage;
  bool _isDeath = false;
};

}  // namespace game
