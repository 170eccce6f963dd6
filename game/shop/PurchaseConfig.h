#pragma once
// The asset "config/PurchaseConfig": the purchase catalogue handed to the ShopManager. Loading
// refuses an entry without a product id.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shop/PurchaseInfo.h"

namespace game {

struct PurchaseConfig {
  static constexpr const char* AssetName = "config/PurchaseConfig";
  std::vector<PurchaseInfo> purchases;
};

void from_json(const nlohmann::json& json, PurchaseConfig& config);

}  // namespace game
