#pragma once
// The in-app purchases against the local store.

#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

struct PurchaseConfig;

class ShopManager final : public Singleton<ShopManager> {
 public:
  void Init(const PurchaseConfig* purchaseConfig) { _purchaseConfig = purchaseConfig; }

  // Stand-ins until the store exists: the catalogue has no no-ads product, nothing is bought
  // and nothing is restored.
  std::string NoAdsProductId() const { return {}; }
  void BuyProductID(const std::string& /*productId*/, std::function<void(bool)> /*onPurchaseCompleted*/) {}
  void RestorePurchases() {}

 protected:
  void Awake() override { engine::DontDestroyOnLoad(&GetGameObject()); }

 private:
  const PurchaseConfig* _purchaseConfig = nullptr;
};

}  // namespace game
