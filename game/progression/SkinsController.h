#pragma once
// The skin collection: which skins exist, which are unlocked, which one the player wears.

#include "engine/scene/Component.h"

namespace game {

struct SkinsConfig;
struct PlayerConfig;

class SkinsController final : public engine::Component {
 public:
  void Init(const SkinsConfig* skinsConfig, const PlayerConfig* playerConfig) {
    _skinsConfig = skinsConfig;
    _playerConfig = playerConfig;
  }

 private:
  const SkinsConfig* _skinsConfig = nullptr;
  const PlayerConfig* _playerConfig = nullptr;
};

}  // namespace game
