#pragma once
// The analytics service: level events to a local log.

#include "game/core/Singleton.h"

namespace game {

class LevelAnalytics final : public Singleton<LevelAnalytics> {
 protected:
  void Awake() override { engine::DontDestroyOnLoad(&GetGameObject()); }
};

}  // namespace game
