#pragma once
// The asset "config/LocalStore": what the built-in store sells, by catalogue id, with the
// dictionary key of the product's title and its authored price.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct LocalStoreProduct {
  std::string productId;
  std::string titleKey;
  std::string price;
};

struct LocalStoreConfig {
  static constexpr const char* AssetName = "config/LocalStore";
  std::vector<LocalStoreProduct> products;
  const LocalStoreProduct* Find(const std::string& productId) const;
};

void from_json(const nlohmann::json& json, LocalStoreConfig& config);

}  // namespace game
