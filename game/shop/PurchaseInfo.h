#pragma once
// One product of the purchase catalogue, as authored: what it grants, which catalogue entry it
// is, whether the store sells it, and its ids on the two stores.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/services/store/StoreProvider.h"

namespace game {

enum class GameProductType : int32_t { None = 0, NoAds = 1, UnlockAndNoAds = 2 };
enum class GameProductEnum : int32_t { None = 0, NoAds = 1, UnlockAndNoAds = 2 };
// Only Real products are registered with the store.
enum class BuyProductType : int32_t { Real = 0, WatchAds = 1 };

struct PurchaseInfo {
  GameProductType type = GameProductType::None;
  GameProductEnum gameProduct = GameProductEnum::None;
  BuyProductType typeBuyProduct = BuyProductType::Real;
  StoreProductType behavior = StoreProductType::NonConsumable;
  std::string productId;     // Google Play's id, and the catalogue's
  std::string productIdIOS;  // the App Store's id
  int32_t cost = 0;          // the authored price figure; the store's price is the one shown
  std::string productTitle;  // the title in fake-shop mode
  std::string productDescr;
  int32_t productValue = 0;
  std::string productIcon;
};

void from_json(const nlohmann::json& json, PurchaseInfo& info);

}  // namespace game
