#pragma once
// The two upgrades (movement speed, weapon length) and their prices.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "game/progression/TypeUpgradeEnum.h"
#include "game/ui/GUIController.h"
#include "game/ui/ScreenMenu.h"

namespace game {

struct UpgradeConfig;

class UpgradeController final : public engine::Component {
 public:
  void Init(const UpgradeConfig* config) {
    _config = config;
    if (ScreenMenu* menu = GUIController::Instance().FoundScreen<ScreenMenu>()) menu->InitUpgrade();
  }

  // Stand-ins until the upgrade steps are priced: nothing is bought yet.
  bool IsMaxLevel(TypeUpgradeEnum /*type*/) const { return false; }
  // Coins, or -1 for a rewarded-video step.
  int32_t GetCostUpgrade(TypeUpgradeEnum /*type*/) const { return 0; }
  bool LevelUpUpgrade(TypeUpgradeEnum /*type*/, std::function<void()> /*successAction*/) { return false; }

 private:
  const UpgradeConfig* _config = nullptr;
};

}  // namespace game
