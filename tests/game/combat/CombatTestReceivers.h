#pragma once
// Small stand-ins for the fighters and pickups that combat code talks to.

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/combat/IDamageReceiver.h"

namespace combat_test {

// A damage receiver of a chosen kind that records what reaches it.
class TestReceiver : public engine::Component, public game::IDamageReceiver {
 public:
  explicit TestReceiver(game::TypeObject type = game::TypeObject::AI) : info(type) {}

  game::TypeObject GetTypeObject() const override { return info.TypeObject(); }
  std::optional<game::InfoDamage> GetDamage() override {
    ++hits;
    if (refuse) return std::nullopt;
    dead = true;
    return info;
  }
  engine::Transform& Node() const override { return GetTransform(); }
  bool IsDead() const override { return dead; }
  void UpdateDistance(float distance, game::IDamageReceiver& other) override { distances.emplace_back(&other, distance); }

  game::InfoDamage info;
  bool refuse = false;
  bool dead = false;
  int hits = 0;
  std::vector<std::pair<game::IDamageReceiver*, float>> distances;
};

}  // namespace combat_test
