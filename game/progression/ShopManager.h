#pragma once
// The in-app purchases against the local store.

#include "game/core/Singleton.h"

namespace game {

struct PurchaseConfig;

class ShopManager final : public Singleton<ShopManager> {
 public:
  void Init(const PurchaseConfig* purchaseConfig) { _purchaseConfig = purchaseConfig; }

 protected:
  void Awake() override { engine::DontDestroyOnLoad(&GetGameObject()); }

 private:
  const PurchaseConfig* _purchaseConfig = nullptr;
};

}  // namespace game
